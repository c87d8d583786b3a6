#include "Payroll.EarlierBuild.h"

#include "Payroll.DB.h"
#include "Payroll.Upgrade.h"
#include "Script.Resource.h"
#include "Secret.h"

void ShapeAsEarlierBuild(const IDBConnectionPtr& c, const TEarlierBuild& b)
{
    if (b.NarrowClearSecrets) {
        // The two columns as that build declared them, at their places.
        const auto position = [&](const char* column) {
            return c->Open(QStringLiteral("SELECT RDB$FIELD_POSITION FROM RDB$RELATION_FIELDS WHERE RDB$RELATION_NAME = 'SY_PROFILE' "
                                          "AND RDB$FIELD_NAME = ?"),
                        { column })
                       ->Field(0)
                       ->AsInteger()
                + 1;
        };
        for (const auto& [column, width] : { std::pair { "GOOGLEMAPSAPIKEY", 64 }, std::pair { "SMTP_URI", 200 } }) {
            const int at = position(column);
            c->ExecuteDDL(QStringLiteral("ALTER TABLE SY_PROFILE DROP %1").arg(QLatin1String(column)));
            c->ExecuteDDL(QStringLiteral("ALTER TABLE SY_PROFILE ADD %1 VARCHAR(%2)").arg(QLatin1String(column)).arg(width));
            c->ExecuteDDL(QStringLiteral("ALTER TABLE SY_PROFILE ALTER %1 POSITION %2").arg(QLatin1String(column)).arg(at));
        }
        c->Execute(QStringLiteral("UPDATE SY_PROFILE SET GoogleMapsAPIKey = ?, SMTP_URI = ?"), { kEarlierBuildMapKey, kEarlierBuildSmtp });
    } else {
        c->Execute(QStringLiteral("UPDATE SY_PROFILE SET GoogleMapsAPIKey = ?"), { TSecret::Protect(QString::fromLatin1(kEarlierBuildMapKey)) });
    }
    // Every build before 130.2 kept no other shipped script than the bonus
    // wages', unfiled.
    if (b.Minor < 2) {
        c->Execute(QStringLiteral("DELETE FROM SY_DIY_OBJECT WHERE GUID = ?"), { TPayrollDB::NewEmployeeBonusWagesScript });
        for (const TScriptTemplateInfo& t : TScriptResource::Index()) {
            c->Execute(QStringLiteral("DELETE FROM SY_DIY_OBJECT WHERE GUID = ?"), { t.Guid });
            c->Execute(QStringLiteral("DELETE FROM SY_DIY WHERE GUID = ?"), { t.Guid });
        }
        c->Execute(
            QStringLiteral("UPDATE LV_GROUP_DTL SET GetEntitlePolicy = NULL, CalcEntitle = NULL, CalcBF = NULL, CalcAmount = NULL WHERE Code = '----'"));
    }
    c->Execute(QStringLiteral("UPDATE PR_OT SET UnitType = 'D' WHERE Code = '----'"));
    if (b.LacksBonusScript)
        c->Execute(QStringLiteral("DELETE FROM SY_DIY WHERE GUID = ?"), { TPayrollDB::NewEmployeeBonusWagesScript });
    if (b.OvertimeWithEPF) {
        c->Execute(QStringLiteral("UPDATE PR_OT SET ContribAttr = 143 WHERE Code = '----'"));
        c->Execute(QStringLiteral("UPDATE PR_CO SET ContribAttr = 219 WHERE Code = '----'"));
    }
    if (b.OldCommission)
        c->Execute(QStringLiteral("UPDATE PR_CO SET ContribAttr = 159 WHERE Code = '----'"));
    if (b.NewItemRows) {
        c->Execute(QStringLiteral("UPDATE PR_AL SET ContribAttr = 191 WHERE Code = '----'"));
        c->Execute(QStringLiteral("UPDATE PR_DE SET ContribAttr = 143 WHERE Code = '----'"));
    }
    if (b.Minor)
        TPayrollUpgrade::WriteVersion(c, { 130, b.Minor });
    else
        c->Execute(QStringLiteral("DELETE FROM SY_REGISTRY WHERE RName = ?"), { TPayrollUpgrade::MinorKey });
}
