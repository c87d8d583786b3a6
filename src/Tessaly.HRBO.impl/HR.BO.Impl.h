/*
 * Backs the HR code tables with business objects whose typed properties go straight to named
 * fields, held in one template so that a table adds just what sets it apart. Beside the objects
 * stand rule classes that fill in a new record. The two hierarchies meet in CreateRules, the hook
 * in which an object is handed the rule collection to fill. Branch is the one table here with a
 * property and new-record defaults of its own.
 */
#pragma once
// The business objects of the HR code tables and of employee loans.

#include "BO.h"
#include "HR.BO.Intf.h"

// The shape every code table shares: each property reads and writes the
// field of its own name.
template <class I>
class TBO_HR_CodeOf : public TBO, public virtual I {
public:
    using TBO::TBO;
    int64_t GetAutoKey() override { return GetInt64(QStringLiteral("AutoKey")); }
    QString GetCode() override { return GetString(QStringLiteral("Code")); }
    QString GetDescription() override { return GetString(QStringLiteral("Description")); }
    bool GetIsActive() override { return GetBoolean(QStringLiteral("IsActive")); }
    bool GetIsDefault() override { return GetBoolean(QStringLiteral("IsDefault")); }
    void SetAutoKey(int64_t value) override { SetInt64(QStringLiteral("AutoKey"), value); }
    void SetCode(const QString& value) override { SetString(QStringLiteral("Code"), value); }
    void SetDescription(const QString& value) override { SetString(QStringLiteral("Description"), value); }
    void SetIsActive(bool value) override { SetBoolean(QStringLiteral("IsActive"), value); }
    void SetIsDefault(bool value) override { SetBoolean(QStringLiteral("IsDefault"), value); }
};

// A new code-table row: the server numbers it (key 0), it may be chosen and
// it is not the default.
class TBO_HR_Code_Rule : public TRule_BO {
public:
    void DoNewBO(IBO& bo) override;
};

// Its override takes the place of the shared DoNewBO, so a branch gets the shared defaults only if
// the override calls TBO_HR_Code_Rule::DoNewBO as well.
class TBO_HR_Branch_Rule : public TBO_HR_Code_Rule {
public:
    // A new branch's location admits clock-ins within 60 metres.
    void DoNewBO(IBO& bo) override;
};
// These tables add no defaults and take the inherited DoNewBO. With a type per table, one can be
// given its own rule without touching the others.
class TBO_HR_Department_Rule : public TBO_HR_Code_Rule {};
class TBO_HR_Group_Rule : public TBO_HR_Code_Rule {};
class TBO_HR_Category_Rule : public TBO_HR_Code_Rule {};
class TBO_HR_Job_Rule : public TBO_HR_Code_Rule {};
class TBO_HR_Task_Rule : public TBO_HR_Code_Rule {};
class TBO_HR_Race_Rule : public TBO_HR_Code_Rule {};
class TBO_HR_Project_Rule : public TBO_HR_Code_Rule {};
class TBO_HR_History_Type_Rule : public TBO_HR_Code_Rule {};

class TBO_HR_Branch : public TBO_HR_CodeOf<IBO_HR_Branch> {
public:
    using TBO_HR_CodeOf::TBO_HR_CodeOf;
    // The one property beyond the shared set; it goes through the integer accessors, not the
    // 64-bit ones that AutoKey uses.
    int32_t GetRadius() override { return GetInteger(QStringLiteral("Radius")); }
    void SetRadius(int32_t value) override { SetInteger(QStringLiteral("Radius"), value); }

protected:
    void CreateRules(IRules& rules) override;
};

class TBO_HR_Department : public TBO_HR_CodeOf<IBO_HR_Department> {
public:
    using TBO_HR_CodeOf::TBO_HR_CodeOf;

protected:
    void CreateRules(IRules& rules) override;
};

class TBO_HR_Group : public TBO_HR_CodeOf<IBO_HR_Group> {
public:
    using TBO_HR_CodeOf::TBO_HR_CodeOf;

protected:
    void CreateRules(IRules& rules) override;
};

class TBO_HR_Category : public TBO_HR_CodeOf<IBO_HR_Category> {
public:
    using TBO_HR_CodeOf::TBO_HR_CodeOf;

protected:
    void CreateRules(IRules& rules) override;
};

class TBO_HR_Job : public TBO_HR_CodeOf<IBO_HR_Job> {
public:
    using TBO_HR_CodeOf::TBO_HR_CodeOf;

protected:
    void CreateRules(IRules& rules) override;
};

class TBO_HR_Task : public TBO_HR_CodeOf<IBO_HR_Task> {
public:
    using TBO_HR_CodeOf::TBO_HR_CodeOf;

protected:
    void CreateRules(IRules& rules) override;
};

class TBO_HR_Race : public TBO_HR_CodeOf<IBO_HR_Race> {
public:
    using TBO_HR_CodeOf::TBO_HR_CodeOf;

protected:
    void CreateRules(IRules& rules) override;
};

class TBO_HR_Project : public TBO_HR_CodeOf<IBO_HR_Project> {
public:
    using TBO_HR_CodeOf::TBO_HR_CodeOf;

protected:
    void CreateRules(IRules& rules) override;
};

class TBO_HR_History_Type : public TBO_HR_CodeOf<IBO_HR_History_Type> {
public:
    using TBO_HR_CodeOf::TBO_HR_CodeOf;

protected:
    void CreateRules(IRules& rules) override;
};
