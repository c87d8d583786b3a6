/*
 * Turns one list of name and table pairs into both the registered names and their column creators,
 * so the two lists match position by position and an entry added to the included list needs no
 * change here. A registration unit ties Register and UnRegister to the package. The wage right is
 * asked while registering and is then fixed in the creators until they are registered again.
 */
#include "HR.TableField.Reg.h"

#include "App.Session.h"
#include "DataSnap.AccessRight.h"
#include "Payroll.AccessRight.h"
#include "Payroll.Schema.Spelling.h"

namespace {

struct THRTableFieldDef {
    const char* Name;
    const char* Table;
};

const THRTableFieldDef kHRTableFields[] = {
#define TESSALY_NAME(name, table) { name, table },
#include "HR.TableField.Names.inc"
#undef TESSALY_NAME
};

} // namespace

const std::vector<QString>& HRTableField::Names()
{
    // Built on the first call and kept, so the reference handed out stays valid.
    static const std::vector<QString> names = [] {
        std::vector<QString> n;
        for (const auto& d : kHRTableFields)
            n.push_back(QLatin1String(d.Name));
        return n;
    }();
    return names;
}

bool HRTableField::ShowEmployeeWages(const std::shared_ptr<TDataSnapSession>& session)
{
    // A null session answers false before TAccessRight is built on it.
    return session && TAccessRight(session).HasRight(QString::fromUtf16(ar_ShowEmployeeWages), kAccessRightsBasic);
}

std::vector<ICreateColumns_TableFieldPtr> HRTableField::Creators(bool showWages)
{
    std::vector<ICreateColumns_TableFieldPtr> creators;
    // The fields left out are listed afresh for each table, so dropping the wages of HR_EMP does
    // not spill over to the tables after it.
    for (const auto& d : kHRTableFields) {
        // A row's key and version are the system's, nothing a clerk reads.
        QStringList leftOut { QStringLiteral("AutoKey"), QStringLiteral("RowVer") };
        // Without the right no grid may offer an employee's wages at all.
        if (!showWages && qstrcmp(d.Table, "HR_EMP") == 0)
            leftOut << QStringLiteral("Wages");
        creators.push_back(std::make_shared<TCreateColumns_TableField>(
            QLatin1String(d.Table), QLatin1String(d.Name), QStringLiteral("Code"), leftOut, nullptr, &PayrollSchemaColumnName));
    }
    return creators;
}

void HRTableField::Register()
{
    TCreateColumns_TableField_Catalog::Register(Names(), Creators(ShowEmployeeWages(TAppSession::Current())));
}

void HRTableField::UnRegister()
{
    TCreateColumns_TableField_Catalog::UnRegister(Names());
}

namespace {
const TRegistrationUnit kHRTableFieldUnit([] { HRTableField::Register(); }, [] { HRTableField::UnRegister(); });
} // namespace
