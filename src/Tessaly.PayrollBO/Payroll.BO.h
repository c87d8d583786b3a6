#pragma once
// The master-data business objects of payroll and the rules of pay
// frequencies.

#include "BO.Rules.h"
#include "Payroll.BO.Fields.h"

// A new frequency is active and not the default, its key given by the
// server; a frequency whose periods cover a day outside the month is not
// posted.
class TBO_PR_Frequency_Rule : public TRule_BO {
public:
    void DoNewBO(IBO& bo) override;
    void DoBeforePost(IBO& bo) override;
};

// A new period of a frequency: a provisional key, from the first of the
// month, every statutory amount and item kind computed, half the month's
// contribution deducted up to date.
class TBO_PR_Frequency_Detail_Rule : public TRule_BO {
public:
    void DoNewBO(IBO& bo) override;
};

// No more than the whole month's contribution (100 percent) is deducted up to
// date.
class TBO_PR_Frequency_Detail_Rule_UTDContrib : public TRule_Value {
public:
    void DoChange(IBO& bo, const QString& field, const TVariant& value) override;
};
