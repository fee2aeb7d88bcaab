#pragma once

#include "engine/core/Handle.hpp"

#include <memory>

namespace zel {

/// Refers to a timer or a tween without owning it. An empty handle, or one whose record has ended,
/// does nothing. Assign it to an `engine::Subscription` to tie the record to an owner.
template <class Record>
class RecordHandle {
public:
    RecordHandle() = default;
    explicit RecordHandle(std::weak_ptr<Record> record) : record_(std::move(record)) {}

    operator engine::Subscription() const { return engine::Handle(record_); }

    /// Null once the record has ended.
    std::shared_ptr<Record> record() const {
        auto record = record_.lock();
        return record && record->isActive() ? record : nullptr;
    }

    /// Running or paused.
    bool isActive() const { return record() != nullptr; }
    void pause() const { call(&Record::pause); }
    void resume() const { call(&Record::resume); }
    void cancel() const { call(&Record::cancel); }

private:
    void call(void (Record::*operation)()) const {
        if (const auto live = record()) {
            ((*live).*operation)();
        }
    }

    std::weak_ptr<Record> record_;
};

/// Whether the library's cancel-all reaches a timer or a transition.
enum class Registration { Registered, Unregistered };

} // namespace zel
