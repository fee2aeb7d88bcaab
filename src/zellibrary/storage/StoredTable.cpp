/*
 * Loads a JSON object from a file at construction and writes it back on request or when the
 * application is suspended or exits.
 */
#include "zellibrary/storage/StoredTable.hpp"

#include "engine/core/EventChannel.hpp"
#include "engine/core/Events.hpp"
#include "zellibrary/storage/ZelTableToFile.hpp"

namespace zel {

// The parameter is moved from first, so the read must use `fileName_`, which is declared before
// `table_` for that reason.
StoredTable::StoredTable(ZelTableToFile& tableFiles, engine::EventChannel& events,
                         std::string fileName)
    : tableFiles_(tableFiles), fileName_(std::move(fileName)),
      table_(tableFiles.read(fileName_, engine::Directory::Documents, ZelTableToFile::Shape::Object)
                 .value_or(nlohmann::json::object())) {
    saver_ = events.listen<engine::SystemEvent>([this](const engine::SystemEvent& event) {
        if (event.isSuspendOrExit()) {
            save();
        }
    });
}

void StoredTable::save() {
    tableFiles_.write(table_, fileName_);
}

void StoredTable::setAside() {
    tableFiles_.setAside(fileName_);
}

} // namespace zel
