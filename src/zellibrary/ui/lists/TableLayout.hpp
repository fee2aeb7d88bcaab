#pragma once

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace zel {

/// One line of a table view.
struct TableRecord {
    enum class Type { Data, Header };

    /// The entry, or a header's category.
    std::string objectData;
    Type typeData = Type::Data;
    /// The entry's position in the data, from 1, whatever the sections; 0 for a header.
    int entry = 0;
    /// The line's top, from that of the list.
    double yInit = 0;
};

template <class Value, class List>
bool in_table(const Value& value, const List& list) {
    return std::ranges::find(list, value) != std::ranges::end(list);
}

/// The lines of a table view, from the top down. Records count from 1.
class TableLayout {
public:
    static constexpr double kHeaderHeight = 24;

    /// The category of the entry at a position of the data, from 1.
    using Categorizer = std::function<std::string(int entry)>;

    /// With `cat`, each category of `order` gets a header and its entries. Categories that `order`
    /// lacks follow as they are met. Throws unless `rowSize` is above 0.
    TableLayout(std::vector<std::string> data, double rowSize, const Categorizer& cat,
                std::vector<std::string> order);

    const std::vector<TableRecord>& records() const { return records_; }
    const TableRecord& record(int id) const { return records_[id - 1]; }
    /// The records of one type, in order.
    const std::vector<int>& idsOf(TableRecord::Type type) const;
    double heightOf(TableRecord::Type type) const;
    const std::vector<std::string>& order() const { return order_; }
    double height() const { return height_; }

private:
    void appendSections(std::vector<std::string> data, const Categorizer& cat);
    void append(std::string objectData, TableRecord::Type type, int entry);

    double rowSize_;
    std::vector<std::string> order_;
    std::vector<TableRecord> records_;
    std::vector<int> dataIds_;
    std::vector<int> headerIds_;
    double height_ = 0;
};

} // namespace zel
