#pragma once
// What a server module guards, which every module declares
// (TDSPModule::Access) and the framework checks on every read and every
// apply of it, whatever the screen asked:
//
// - the rights a read needs and the rights an apply needs: a user holding any
//   one right of a side may do it (a module several screens read names the
//   right of each), as TAccessRight answers it; a broker without a session is
//   nobody and holds none. A module whose rows are nobody's in particular (a
//   code table that every entry, lookup and pay sheet reads) may be read by
//   every signed-in user, and says why;
// - where its rows are an employee's, the field of each dataset that names
//   him. An apply then takes his HR_EMP row first (TDSPRule_LockRows, added
//   ahead of the module's rules unless it takes that row itself, in its own
//   place), so that a user restricted to some employees is refused a row of
//   any other (TDSPLocks::RefuseOutsideRestriction); and a read hands such a
//   user only the rows of his employees, whatever statement read them;
// - where a read is of the one employee a parameter of the request names (a
//   balance, his applications), that parameter: a restricted user's request
//   naming another employee reads no row, as though the company had none;
// - where its rows stand for many employees at once (a pay run, a year's
//   entitlements), how its rules keep a restricted user to his own (they
//   take the HR_EMP row of every employee they write);
// - else why none of its rows is an employee's;
// - the fields, or whole nested datasets, only a holder of one of some rights
//   may read (an employee's wages): a reader without them is handed neither
//   the fields nor the datasets, and an apply that gives one of them a value
//   (or sends a row of such a dataset) is refused naming the right.
//
// - what its rules read to serve a read, and read and write to apply, beyond
//   the tables of its datasets (a name looked up, a closed month's check, a
//   run's rows, a numbering's next number): the module's reach with its
//   datasets' own (TDSPModule::Reach), which a served company grants its
//   readers and writers and nobody else.
//
// A module that declares nothing is served to nobody: its reads and applies
// are refused (rc_ModuleDeclaresNoAccess), and the test that enumerates the
// registered modules names it.

#include <QtCore/QStringList>
#include <utility>
#include <vector>

#include "DB.Reach.h"
#include "DataSnap.Errors.h"
#include "DataSnap.Session.h"

class TDSPAccess {
public:
    // Nothing declared.
    TDSPAccess() = default;
    // Reading needs one of the read rights, applying one of the write rights
    // (each side at least one, as item ids).
    static TDSPAccess Rights(QStringList read, QStringList write);
    // Every signed-in user reads; applying needs one of the write rights.
    // Only for a module whose rows are no employee's (NoEmployeeRows).
    static TDSPAccess ReadByEveryUser(const QString& why, QStringList write);

    // The rows of the dataset (empty: the main one) are an employee's, named
    // by the field's value (his code).
    TDSPAccess& EmployeeRows(const QString& dataSet, const QString& field);
    // A read is of the employee whose code the request's parameter holds.
    TDSPAccess& EmployeeOfRequest(const QString& param);
    // The rows stand for many employees; how the rules keep a restricted
    // user to his.
    TDSPAccess& EmployeesByRules(const QString& how);
    // None of the module's rows is an employee's, for the reason given.
    TDSPAccess& NoEmployeeRows(const QString& why);
    // The fields of the dataset (empty: the main one), or with no fields the
    // whole nested dataset, are read and written only by a holder of one of
    // the rights.
    TDSPAccess& FieldsOnlyFor(const QString& dataSet, QStringList fields, QStringList rights);
    TDSPAccess& DataSetOnlyFor(const QString& dataSet, QStringList rights);
    // What the rules read to serve a read, and what they read and write to
    // apply, beyond the datasets' tables (added to what was declared).
    TDSPAccess& ReadsToo(const TDBReach& reach);
    TDSPAccess& WritesToo(const TDBReach& reach);
    const TDBReach& RulesRead() const { return FRulesRead; }
    const TDBReach& RulesWrite() const { return FRulesWrite; }
    // The fields (none: the whole dataset) kept to holders of some rights.
    struct TFieldRight {
        QString DataSet;
        QStringList Fields; // none: the whole dataset
        QStringList Rights;
    };
    const std::vector<TFieldRight>& FieldRights() const { return FFields; }
    // Whether the session may read the field of the dataset, or the dataset.
    bool MayReadField(const TDataSnapSessionPtr& session, const QString& dataSet, const QString& field) const;
    bool MayReadDataSet(const TDataSnapSessionPtr& session, const QString& dataSet) const;
    // Raises EAccessDenied naming the right of the field (or the dataset)
    // the session may not read.
    [[noreturn]] void RefuseField(const QString& dataSet, const QString& field) const;
    bool HasFieldRights() const { return !FFields.empty(); }
    // Each field kept to some rights (FieldsOnlyFor), with its dataset.
    std::vector<std::pair<QString, QString>> KeptFields() const;

    struct TEmployeeField {
        QString DataSet, Field;
    };

    // Both rights and the employee side declared.
    bool IsDeclared() const;
    const QStringList& ReadRights() const { return FRead; }
    const QStringList& WriteRights() const { return FWrite; }
    bool EveryUserReads() const { return !FEveryUserReads.isEmpty(); }
    const QString& WhyEveryUserReads() const { return FEveryUserReads; }
    const std::vector<TEmployeeField>& EmployeeFields() const { return FEmployee; }
    // The field naming the employee in the dataset's rows; empty when none.
    QString EmployeeFieldOf(const QString& dataSet) const;
    const QString& EmployeeParam() const { return FEmployeeParam; }
    const QString& HowRulesKeepEmployees() const { return FByRules; }
    const QString& WhyNoEmployeeRows() const { return FNoEmployee; }
    // Whether any of the module's rows is an employee's.
    bool HoldsEmployeeRows() const { return !FEmployee.empty() || !FEmployeeParam.isEmpty() || !FByRules.isEmpty(); }

    // Whether the session may read, or apply. Nobody (no session) may do
    // neither; a module that declares nothing serves nobody.
    bool MayRead(const TDataSnapSessionPtr& session) const;
    bool MayWrite(const TDataSnapSessionPtr& session) const;
    // Raise EAccessDenied naming the first right of the side (its caption)
    // unless the session may; rc_ModuleDeclaresNoAccess naming the module
    // when nothing is declared.
    void CheckRead(const QString& module, const TDataSnapSessionPtr& session) const;
    void CheckWrite(const QString& module, const TDataSnapSessionPtr& session) const;

private:
    const TFieldRight* FieldRightOf(const QString& dataSet, const QString& field) const;
    std::vector<TFieldRight> FFields;
    QStringList FRead, FWrite;
    QString FEveryUserReads;
    std::vector<TEmployeeField> FEmployee;
    QString FEmployeeParam, FByRules, FNoEmployee;
    TDBReach FRulesRead, FRulesWrite;
};
