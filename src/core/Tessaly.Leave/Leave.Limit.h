#pragma once
// The monthly leave limit: a year's entitlement accrues month by month, and a
// new leave is allowed only if the days taken up to its month stay within
// what has accrued by then, while the leave already booked in later months
// stays covered by what will have accrued by those months.

#include <cstdint>
#include <vector>

#include "Bcd.h"
#include "DateTime.h"

// One leave taken or requested: its date and the part of a day (1, 0.5 ...).
struct TLeave {
    TDateTime Date;
    TBcd Day;

    TLeave() = default;
    TLeave(TDateTime aDate, const TBcd& aDay)
        : Date(aDate)
        , Day(aDay)
    {
    }
};

// The verdict on one new leave.
struct TLeaveLimitResult {
    bool Allowed = false;
    // The cap on the days taken up to and including the leave's month (never below 0).
    TBcd Entitle;
    // The leave's month, 1 to 12.
    int32_t Month = 0;
    // The days taken up to and including that month, the new leave included.
    TBcd Taken;

    TLeaveLimitResult() = default;
    TLeaveLimitResult(bool aAllowed, int32_t aMonth, const TBcd& aEntitle, const TBcd& aTaken)
        : Allowed(aAllowed)
        , Entitle(aEntitle)
        , Month(aMonth)
        , Taken(aTaken)
    {
    }
};

struct TLeaveLimit {
    TDateTime FJoinDate;
    TBcd FEntitle;
    TBcd FBF;
    // Rounding of the accrued days as a power of ten: -8 rounds to 8 decimals.
    int8_t FRoundingPrecision = -8;
    // The leave already taken in the year.
    std::vector<TLeave> FTaken;

    TLeaveLimit(TDateTime aJoinDate, const TBcd& aEntitle, const TBcd& aBF, int8_t aRoundingPrecision)
        : FJoinDate(aJoinDate)
        , FEntitle(aEntitle)
        , FBF(aBF)
        , FRoundingPrecision(aRoundingPrecision)
    {
    }

    // Replaces the leave already taken (of the same year as the leave checked).
    void SetTaken(std::vector<TLeave> aTaken) { FTaken = std::move(aTaken); }

    // The days accrued by the end of the month, brought-forward days
    // included. An employee who joined in an earlier year accrues a twelfth of
    // the entitlement a month; one who joined in the year spreads it over the
    // months from the join month (counted in full) to December, and accrues
    // nothing before the join month; a year before the join year has the
    // brought-forward days alone. Exact, rounded half away from zero at
    // FRoundingPrecision.
    TBcd EntitleOfAMonth(int aYear, int aMonth) const;

    // Judges one new leave; orders FTaken by date.
    TLeaveLimitResult Check(const TLeave& aLeave);
};
