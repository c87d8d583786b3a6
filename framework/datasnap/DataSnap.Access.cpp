/*
 * Builds a module's access declaration and answers whether a session may read or apply under it. A
 * declaration starts from one of the two static factories, and the chained calls then add the
 * employee side, kept fields and rule reach to the same object. IsDeclared gates the module-wide
 * answers, so a half-built declaration refuses both sides. Field and dataset rights are looked up
 * separately and do not consult it.
 */
#include "DataSnap.Access.h"

#include "DataSnap.AccessRight.h"
#include "DataSnap.ResStr.h"

namespace {

bool DataSnapHoldsAny(const QStringList& rights, const TDataSnapSessionPtr& session)
{
    // Nobody holds no right. MayWrite relies on this test, having none of its own. An empty list
    // of rights also ends in false.
    if (!session)
        return false;
    const TAccessRight access(session);
    for (const QString& right : rights)
        if (access.HasRight(right))
            return true;
    return false;
}

} // namespace

TDSPAccess TDSPAccess::Rights(QStringList read, QStringList write)
{
    TDSPAccess access;
    access.FRead = std::move(read);
    access.FWrite = std::move(write);
    return access;
}

TDSPAccess TDSPAccess::ReadByEveryUser(const QString& why, QStringList write)
{
    // The reason doubles as the flag behind EveryUserReads, so an empty one would leave the read
    // side undeclared.
    TESSALY_ASSERT(!why.trimmed().isEmpty(), "a module read by every user says why");
    TDSPAccess access;
    access.FEveryUserReads = why;
    access.FWrite = std::move(write);
    return access;
}

TDSPAccess& TDSPAccess::EmployeeRows(const QString& dataSet, const QString& field)
{
    // Employee rows exclude both reading by every user and NoEmployeeRows, which makes the
    // matching test from its side, so the order of the calls does not matter.
    TESSALY_ASSERT(!EveryUserReads() && FNoEmployee.isEmpty(), "an employee's rows are read with a right");
    TESSALY_ASSERT(!field.isEmpty(), "the employee's rows name him by a field");
    FEmployee.push_back({ dataSet, field });
    return *this;
}

TDSPAccess& TDSPAccess::EmployeeOfRequest(const QString& param)
{
    TESSALY_ASSERT(!EveryUserReads() && FNoEmployee.isEmpty() && !param.isEmpty(), "an employee's rows are read with a right");
    // A second call replaces the parameter, whereas EmployeeRows adds to a list.
    FEmployeeParam = param;
    return *this;
}

TDSPAccess& TDSPAccess::EmployeesByRules(const QString& how)
{
    TESSALY_ASSERT(!EveryUserReads() && FNoEmployee.isEmpty() && !how.trimmed().isEmpty(), "an employee's rows are read with a right");
    FByRules = how;
    return *this;
}

TDSPAccess& TDSPAccess::NoEmployeeRows(const QString& why)
{
    TESSALY_ASSERT(!HoldsEmployeeRows() && !why.trimmed().isEmpty(), "a module without employees' rows says why");
    FNoEmployee = why;
    return *this;
}

TDSPAccess& TDSPAccess::FieldsOnlyFor(const QString& dataSet, QStringList fields, QStringList rights)
{
    TESSALY_ASSERT(!fields.isEmpty() && !rights.isEmpty(), "a field kept to some readers names them");
    FFields.push_back({ dataSet, std::move(fields), std::move(rights) });
    return *this;
}

TDSPAccess& TDSPAccess::DataSetOnlyFor(const QString& dataSet, QStringList rights)
{
    TESSALY_ASSERT(!dataSet.isEmpty() && !rights.isEmpty(), "a nested dataset kept to some readers names them");
    // The empty field list marks the whole dataset, which is why FieldsOnlyFor insists on at least
    // one field.
    FFields.push_back({ dataSet, {}, std::move(rights) });
    return *this;
}

TDSPAccess& TDSPAccess::ReadsToo(const TDBReach& reach)
{
    FRulesRead.Add(reach);
    return *this;
}

TDSPAccess& TDSPAccess::WritesToo(const TDBReach& reach)
{
    FRulesWrite.Add(reach);
    return *this;
}

const TDSPAccess::TFieldRight* TDSPAccess::FieldRightOf(const QString& dataSet, const QString& field) const
{
    // The first match wins, so rights in a later entry for the same field are not consulted. An
    // empty field finds only a whole-dataset entry, and a named field never does.
    for (const TFieldRight& f : FFields)
        if (f.DataSet.compare(dataSet, Qt::CaseInsensitive) == 0 && (field.isEmpty() ? f.Fields.isEmpty() : f.Fields.contains(field, Qt::CaseInsensitive)))
            return &f;
    return nullptr;
}

std::vector<std::pair<QString, QString>> TDSPAccess::KeptFields() const
{
    std::vector<std::pair<QString, QString>> kept;
    for (const TFieldRight& f : FFields)
        for (const QString& field : f.Fields)
            kept.emplace_back(f.DataSet, field);
    return kept;
}

bool TDSPAccess::MayReadField(const TDataSnapSessionPtr& session, const QString& dataSet, const QString& field) const
{
    // An entry for the whole dataset does not count here: with only DataSetOnlyFor("D", ...)
    // declared, any field of D gives true, and MayReadDataSet has to be asked as well.
    const TFieldRight* f = field.isEmpty() ? nullptr : FieldRightOf(dataSet, field);
    return !f || DataSnapHoldsAny(f->Rights, session);
}

bool TDSPAccess::MayReadDataSet(const TDataSnapSessionPtr& session, const QString& dataSet) const
{
    const TFieldRight* f = dataSet.isEmpty() ? nullptr : FieldRightOf(dataSet, QString());
    return !f || DataSnapHoldsAny(f->Rights, session);
}

void TDSPAccess::RefuseField(const QString& dataSet, const QString& field) const
{
    const TFieldRight* f = FieldRightOf(dataSet, field);
    RaiseAccessDenied(f ? f->Rights.front() : FWrite.front());
}

bool TDSPAccess::IsDeclared() const
{
    // Rights({"R"}, {"W"}) alone is still undeclared; it takes an employee call or NoEmployeeRows
    // to complete it.
    return (!FRead.isEmpty() || EveryUserReads()) && !FWrite.isEmpty() && (HoldsEmployeeRows() || !FNoEmployee.isEmpty());
}

QString TDSPAccess::EmployeeFieldOf(const QString& dataSet) const
{
    for (const auto& e : FEmployee)
        if (e.DataSet.compare(dataSet, Qt::CaseInsensitive) == 0)
            return e.Field;
    return {};
}

bool TDSPAccess::MayRead(const TDataSnapSessionPtr& session) const
{
    // The session is tested here because reading by every user skips the rights check.
    if (!IsDeclared() || !session)
        return false;
    return EveryUserReads() || DataSnapHoldsAny(FRead, session);
}

bool TDSPAccess::MayWrite(const TDataSnapSessionPtr& session) const
{
    return IsDeclared() && DataSnapHoldsAny(FWrite, session);
}

void TDSPAccess::CheckRead(const QString& module, const TDataSnapSessionPtr& session) const
{
    if (!IsDeclared())
        RaiseResString(rc_ModuleDeclaresNoAccess, { module });
    // When every user reads, FRead is empty and only a missing session gets here, so a write right
    // is named instead. The check above guarantees that the list used has a first element.
    if (!MayRead(session))
        RaiseAccessDenied(EveryUserReads() ? FWrite.front() : FRead.front());
}

void TDSPAccess::CheckWrite(const QString& module, const TDataSnapSessionPtr& session) const
{
    if (!IsDeclared())
        RaiseResString(rc_ModuleDeclaresNoAccess, { module });
    if (!MayWrite(session))
        RaiseAccessDenied(FWrite.front());
}
