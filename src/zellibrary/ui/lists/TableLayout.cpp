/*
 * Turns a flat list of texts into numbered lines with fixed tops, once, at construction. Without a
 * categorizer the entries keep their data order; with one they are first grouped under headers.
 * Both ways end in `append`, which keeps the records, the ids by type and the running height in
 * step.
 */
#include "zellibrary/ui/lists/TableLayout.hpp"

#include "zellibrary/core/Diagnostics.hpp"

#include <map>
#include <utility>

namespace zel {

using Type = TableRecord::Type;

TableLayout::TableLayout(std::vector<std::string> data, double rowSize, const Categorizer& cat,
                         std::vector<std::string> order)
    : rowSize_(rowSize), order_(std::move(order)) {
    // The negated test refuses NaN as well.
    if (!(rowSize > 0)) {
        fail("ZelTableView", "newList", "rowSize must be above 0");
    }
    if (cat) {
        appendSections(std::move(data), cat);
        return;
    }
    records_.reserve(data.size());
    for (int entry = 1; entry <= std::ssize(data); ++entry) {
        append(std::move(data[entry - 1]), Type::Data, entry);
    }
}

const std::vector<int>& TableLayout::idsOf(Type type) const {
    return type == Type::Data ? dataIds_ : headerIds_;
}

double TableLayout::heightOf(Type type) const {
    return type == Type::Data ? rowSize_ : kHeaderHeight;
}

// With rows of 60, categories B, A, B and an `order` of A give header A, entry 2, header B,
// entries 1 and 3, at tops 0, 24, 84, 108 and 168.
void TableLayout::appendSections(std::vector<std::string> data, const Categorizer& cat) {
    std::map<std::string, std::vector<int>> sections;
    for (int entry = 1; entry <= std::ssize(data); ++entry) {
        const auto [section, isNew] = sections.try_emplace(cat(entry));
        section->second.push_back(entry);
        if (isNew && !in_table(section->first, order_)) {
            order_.push_back(section->first);
        }
    }
    for (const std::string& category : order_) {
        append(category, Type::Header, 0);
        // Emptying the section keeps a category that `order` repeats from adding its entries
        // twice; it only gets another header.
        for (const int entry : std::exchange(sections[category], {})) {
            append(std::move(data[entry - 1]), Type::Data, entry);
        }
    }
}

void TableLayout::append(std::string objectData, Type type, int entry) {
    records_.push_back({std::move(objectData), type, entry, height_});
    (type == Type::Data ? dataIds_ : headerIds_).push_back(static_cast<int>(records_.size()));
    height_ += heightOf(type);
}

} // namespace zel
