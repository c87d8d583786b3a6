#pragma once
// The code a new record takes by default from each HR code table; empty when
// the table offers none.

#include "BO.h"

class TBO_HR_Default {
public:
    static QString NewBranch(const IBOPtr& aBO);
    static QString NewDepartment(const IBOPtr& aBO);
    static QString NewHRGroup(const IBOPtr& aBO);
    static QString NewCategory(const IBOPtr& aBO);
    static QString NewProject(const IBOPtr& aBO);
    static QString NewJob(const IBOPtr& aBO);
    static QString NewTask(const IBOPtr& aBO);
    static QString NewRace(const IBOPtr& aBO);
    static QString NewHistoryType(const IBOPtr& aBO);
};
