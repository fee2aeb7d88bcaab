#pragma once

#include "engine/core/Handle.hpp"

#include <functional>
#include <memory>
#include <utility>

namespace zel {

/// Shared by the handles of one record, which learns so when the last of them is gone.
class RecordHold {
public:
    /// Told whether a subscription was made from one of the handles.
    using LetGo = std::function<void(bool isOwned)>;

    explicit RecordHold(LetGo letGo) : letGo_(std::move(letGo)) {}
    RecordHold(const RecordHold&) = delete;
    RecordHold& operator=(const RecordHold&) = delete;
    ~RecordHold() { letGo_(isOwned_); }

    /// The subscription holds the record from now on, until it ends it.
    void noteOwner() { isOwned_ = true; }

private:
    LetGo letGo_;
    bool isOwned_ = false;
};

/// Refers to a timer or a tween without owning it. An empty handle, or one whose record has ended,
/// does nothing. Assign it to an `engine::Subscription` to tie the record to an owner.
///
/// A handle with a hold also keeps a paused record: one that no such handle and no subscription
/// holds any more ends.
template <class Record>
class RecordHandle {
public:
    RecordHandle() = default;
    explicit RecordHandle(std::weak_ptr<Record> record, std::shared_ptr<RecordHold> hold = nullptr)
        : record_(std::move(record)), hold_(std::move(hold)) {}

    operator engine::Subscription() const {
        if (hold_) {
            hold_->noteOwner();
        }
        return engine::Handle(record_);
    }

    /// The same record, without holding it.
    RecordHandle unheld() const { return RecordHandle(record_); }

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
    std::shared_ptr<RecordHold> hold_;
};

/// Whether the library's cancel-all reaches a timer or a transition.
enum class Registration { Registered, Unregistered };

} // namespace zel
