#pragma once
// The employees the attendance calendar screens list for a year, read
// through the user's views (a user restricted to some employees lists only
// his), with whether each has calendar days in the year.

#include <vector>

#include "DataSnap.Session.h"

struct TTACalendarEmployee {
    QString Code;
    QString Name;
    QString Branch, HRGroup, Department, Category, Project, Job, Task;
    bool IsTraveller = false;
    // The employee has calendar days in the year.
    bool Scheduled = false;
};

// The active employees of the year (joined by its end, not resigned before
// its start), by code; travellers only when asked. No broker: none.
std::vector<TTACalendarEmployee> ReadCalendarYearEmployees(const IDataSnapBrokerPtr& broker, int year, bool travellersOnly);
