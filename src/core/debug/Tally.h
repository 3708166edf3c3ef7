// Counts and totals by name, written out as a comma-separated table.
#pragma once

#include <map>
#include <string>
#include <string_view>

class Tally {
public:
    void add(const std::string& name, double amount);
    /// One line a name with its count, total and average, the largest total first. A failure is logged.
    bool write(const std::string& path, std::string_view heading) const;

private:
    struct Record {
        long long count = 0;
        double total = 0;
    };

    std::map<std::string, Record> _records;
};
