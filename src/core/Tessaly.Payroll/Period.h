#pragma once
// Age and length of service in whole years and months.

#include "DateTime.h"

// Age counts calendar months from the month of birth to the current month;
// days are ignored.
struct TAge {
    TDateTime FCurrentDate;
    TDateTime FDOB;
    int FMonth = 0;
    int FYear = 0;

    explicit TAge(TDateTime dob)
        : FDOB(dob)
    {
    }
    void SetCurrentDate(TDateTime date);
};

// Length of service counts service months from the join date to the resign
// date (or the current date while employed); a month counts only once its
// last day lies before that end.
struct TServiceYear {
    TDateTime FCurrentDate;
    TDateTime FJoinDate;
    int FMonth = 0;
    TDateTime FResignDate;
    int FYear = 0;

    TServiceYear(TDateTime joinDate, TDateTime resignDate)
        : FJoinDate(joinDate)
        , FResignDate(resignDate)
    {
    }
    void SetCurrentDate(TDateTime date);
};
