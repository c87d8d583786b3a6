#pragma once
// The main-record rules of the 2019 and 2022 pay sheets: the 2016 table
// under a record rule that, before a save, refuses life-insurance relief
// claims the law excludes for employees taxed by the computerised method or
// a later one: the relief for retired civil servants' life insurance
// ("TD.6001") beside the general life-insurance relief ("TD.6000"), or
// beside any EPF of the year.

#include "Payroll.Trans.BO.Rules.MY2016.h"

class TBO_PS_2019_Rule : public TBO_PS_2009Base_Rule {
public:
    void Validate(IBO& bo) override;
};

class TRule_PS_2019 : public TRule_PR {
public:
    void Setup(IRules& rules) override;
};
