#pragma once
// The code a new record takes by default from each HR code table: the code
// of the table's row marked IsDefault, read through the table's binding in
// the session the record's rows came from. Empty when the table marks no row
// or the record was made without a session.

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

    // The code of the default record of any binding with a "Code" field.
    static QString DefaultCode(const IBOPtr& aBO, const QString& bindingKey);
};
