#pragma once
// One proposed line of an employee's change history: which employee, what
// changed, where it was seen (0 a field of the employee, 1 an allowance row,
// 2 a deduction row), the history type it is filed under and whether the user
// keeps it.

#include <QtCore/QString>
#include <cstdint>

struct THistory {
    int64_t Key = 0;
    QString Name;
    QString Description;
    int GroupIndex = 0;
    QString HistoryType {};
    bool Selected = false;
};
