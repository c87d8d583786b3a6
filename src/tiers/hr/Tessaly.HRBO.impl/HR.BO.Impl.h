/*
 * Pairs each HR code table with a business object and a rule for its new rows. The business
 * objects take their common behaviour from TBO_CodeTableOf, given the table's interface, and
 * override CreateRules to add the matching rule. The rules share one base that sets the common
 * defaults, and only the branch goes further, with a clock-in radius.
 */
#pragma once
// The business objects of the HR code tables and of employee loans.

#include "BO.h"
#include "HR.BO.Intf.h"

// A new code-table row: the server numbers it (key 0), it may be chosen and
// it is not the default.
class TBO_HR_Code_Rule : public TRule_BO {
public:
    // A default changed here reaches all nine tables: eight rules inherit this method as it is,
    // and the branch rule calls it before adding its own.
    void DoNewBO(IBO& bo) override;
};

class TBO_HR_Branch_Rule : public TBO_HR_Code_Rule {
public:
    // A new branch's location admits clock-ins within 60 metres.
    void DoNewBO(IBO& bo) override;
};
// The empty rules from here on keep a separate type for each table, so one table can gain a
// default of its own by overriding DoNewBO without touching the others. Such an override must call
// the base version, or the key and both switches are left unset by it.
class TBO_HR_Department_Rule : public TBO_HR_Code_Rule {};
class TBO_HR_Group_Rule : public TBO_HR_Code_Rule {};
class TBO_HR_Category_Rule : public TBO_HR_Code_Rule {};
class TBO_HR_Job_Rule : public TBO_HR_Code_Rule {};
class TBO_HR_Task_Rule : public TBO_HR_Code_Rule {};
class TBO_HR_Race_Rule : public TBO_HR_Code_Rule {};
class TBO_HR_Project_Rule : public TBO_HR_Code_Rule {};
class TBO_HR_History_Type_Rule : public TBO_HR_Code_Rule {};

class TBO_HR_Branch : public TBO_CodeTableOf<IBO_HR_Branch> {
public:
    using TBO_CodeTableOf::TBO_CodeTableOf;
    // Reads the row's field on each call and keeps no copy, so it sees the 60 that the branch rule
    // writes under the same field name.
    int32_t GetRadius() override { return GetInteger(QStringLiteral("Radius")); }
    void SetRadius(int32_t value) override { SetInteger(QStringLiteral("Radius"), value); }

protected:
    void CreateRules(IRules& rules) override;
};

class TBO_HR_Department : public TBO_CodeTableOf<IBO_HR_Department> {
public:
    using TBO_CodeTableOf::TBO_CodeTableOf;

protected:
    void CreateRules(IRules& rules) override;
};

class TBO_HR_Group : public TBO_CodeTableOf<IBO_HR_Group> {
public:
    using TBO_CodeTableOf::TBO_CodeTableOf;

protected:
    void CreateRules(IRules& rules) override;
};

class TBO_HR_Category : public TBO_CodeTableOf<IBO_HR_Category> {
public:
    using TBO_CodeTableOf::TBO_CodeTableOf;

protected:
    void CreateRules(IRules& rules) override;
};

class TBO_HR_Job : public TBO_CodeTableOf<IBO_HR_Job> {
public:
    using TBO_CodeTableOf::TBO_CodeTableOf;

protected:
    void CreateRules(IRules& rules) override;
};

class TBO_HR_Task : public TBO_CodeTableOf<IBO_HR_Task> {
public:
    using TBO_CodeTableOf::TBO_CodeTableOf;

protected:
    void CreateRules(IRules& rules) override;
};

class TBO_HR_Race : public TBO_CodeTableOf<IBO_HR_Race> {
public:
    using TBO_CodeTableOf::TBO_CodeTableOf;

protected:
    void CreateRules(IRules& rules) override;
};

class TBO_HR_Project : public TBO_CodeTableOf<IBO_HR_Project> {
public:
    using TBO_CodeTableOf::TBO_CodeTableOf;

protected:
    void CreateRules(IRules& rules) override;
};

class TBO_HR_History_Type : public TBO_CodeTableOf<IBO_HR_History_Type> {
public:
    using TBO_CodeTableOf::TBO_CodeTableOf;

protected:
    void CreateRules(IRules& rules) override;
};
