/*
 * Builds JSON texts of the leave types, of the leave groups with their details, and of the leave
 * in a date range. The leave text joins three sources in order: applications downloaded from the
 * cloud service, applications from the local view, and yearly entitlements. Both kinds of
 * application go into one array, the cloud ones first. The range comes from the two parameters
 * that CreateParams adds, so these must exist before Get runs.
 */
#include "Leave.DataProvider.h"

#include <QtCore/QHash>

#include "App.Clock.h"
#include "DataSnap.Connections.h"
#include "DB.Connection.h"
#include "Payroll.Cloud.Leave.h"
#include "Payroll.Cloud.Version.h"
#include "Payroll.AccessRight.h"
#include "SQL.Clauses.h"

QString TDataProvider_LeaveType::Get(const IDataSnapBrokerPtr& broker)
{
    const TProviderRowShape shape { { "rowver" }, { "isdefault", "isactive", "isentitle", "isunpaid", "isbf" }, {} };
    TJsonObject root = TJsonObject::object();
    TJsonObject& rows = root["leavetypes"] = TJsonObject::array();
    for (IDSPtr ds = ProviderSelectAll(broker, QStringLiteral("LV_TYPE"), shape.Excluded); !ds->Eof(); ds->Next())
        rows.push_back(ProviderRowJson(*ds, shape));
    return ProviderText(root);
}

QString TDataProvider_LeaveGroup::Get(const IDataSnapBrokerPtr& broker)
{
    const TProviderRowShape shape { { "rowver" }, { "isdefault", "isactive" }, {} };
    TJsonObject root = TJsonObject::object();
    TJsonObject& groups = root["leavegroups"] = TJsonObject::array();
    QHash<QString, size_t> byCode;
    for (IDSPtr ds = ProviderSelectAll(broker, QStringLiteral("LV_GROUP"), shape.Excluded); !ds->Eof(); ds->Next()) {
        TJsonObject g = ProviderRowJson(*ds, shape);
        g["leavegroupdetail"] = TJsonObject::array();
        byCode.insert(ds->FieldByName(QStringLiteral("Code"))->AsString(), groups.size());
        groups.push_back(std::move(g));
    }
    // Code is not excluded here because the lookup below needs it; a detail whose code matches no
    // group read above is dropped.
    const TProviderRowShape detail { { "getentitlepolicy", "calcentitle", "calcbf", "calcamount", "rowver" }, {}, {} };
    for (IDSPtr ds = ProviderSelectAll(broker, QStringLiteral("LV_GROUP_DTL"), detail.Excluded); !ds->Eof(); ds->Next()) {
        const auto it = byCode.constFind(ds->FieldByName(QStringLiteral("Code"))->AsString());
        if (it != byCode.constEnd())
            groups[*it]["leavegroupdetail"].push_back(ProviderRowJson(*ds, detail));
    }
    return ProviderText(root);
}

void TDataProvider_Leave::CreateParams(std::vector<TDataProviderParam>& params)
{
    TDataProvider::CreateParams(params);
    // The default range is the whole current year by the application clock: on 17 May 2024 it runs
    // from 1 January to 31 December 2024.
    const int year = TAppClock::Today().ToDate().year();
    params.push_back({ QStringLiteral("DateFrom"), TVariant(TDateTime::EncodeDate(year, 1, 1)) });
    params.push_back({ QStringLiteral("DateTo"), TVariant(TDateTime::EncodeDate(year, 12, 31)) });
}

QString TDataProvider_Leave::AccessRight() const
{
    // The leave applications' right (the batch entry's report group is no
    // right any user is granted).
    return QString::fromUtf16(ar_Leave_Application);
}

namespace {

// An absent date gives a default-built value instead of a text, so the key is still written for
// it.
TJsonObject LeaveProviderDate(const std::optional<TDateTime>& d)
{
    return d ? TJsonObject(TDataSetToJSON_SingleRecord::UtcText(*d, 0)) : TJsonObject();
}

} // namespace

QString TDataProvider_Leave::Get(const IDataSnapBrokerPtr& broker)
{
    const QDate fromDay = FindParam(QStringLiteral("DateFrom"))->Value.AsDateTime().ToDate();
    const QDate toDay = FindParam(QStringLiteral("DateTo"))->Value.AsDateTime().ToDate();
    // The time of day is cut off, so a range starting at 14:00 on 1 March still takes in leave
    // dated 1 March at midnight.
    const TDateTime from = TDateTime::FromDate(fromDay), to = TDateTime::FromDate(toDay);
    const IDBConnectionPtr c = TDataSnapConnections::Of(*broker);
    TJsonObject root = TJsonObject::object();
    root["datefrom"] = JsonUtf8(fromDay.toString(QStringLiteral("yyyy-MM-dd")));
    root["dateto"] = JsonUtf8(toDay.toString(QStringLiteral("yyyy-MM-dd")));
    TJsonObject& apps = root["leaveapps"] = TJsonObject::array();

    // Applications waiting in the cloud service, for a registered company.
    int64_t companyID = 0;
    TCloudAddress address;
    // Company lookup, download and filtering share this try, so a standard exception from one of
    // them ends up in clouderror. Errors of the local queries further down are not caught here and
    // leave the method.
    try {
        if (TProvider_CompanyInfo::Get(c, companyID, address)) {
            TLeaveApps downloaded;
            TCloud_LeaveApp_Download(address, companyID).Sync(c, from, downloaded);
            // A user restricted to some employees is given theirs only.
            const std::optional<QSet<QString>> within = DataSnapEmployeesOf(*broker);
            for (const TLeaveAppPtr& a : downloaded) {
                // Sync is given only the start of the range, so the end has to be checked here;
                // both end days count.
                if (a->Status() == CloudLeave::Taken || a->LeaveDate() < from || a->LeaveDate() > to)
                    continue;
                // No set means no restriction, while an empty set drops every cloud application.
                if (within && !within->contains(a->Code().trimmed()))
                    continue;
                TJsonObject o = TJsonObject::object();
                o["dockey"] = nullptr;
                o["leavedate"] = TDataSetToJSON_SingleRecord::UtcText(a->LeaveDate(), 0);
                o["leavefrom"] = LeaveProviderDate(a->LeaveFrom());
                o["leaveto"] = LeaveProviderDate(a->LeaveTo());
                o["postdate"] = TDataSetToJSON_SingleRecord::UtcText(a->PostDate(), 0);
                o["description"] = JsonUtf8(a->Description());
                o["leavetype"] = JsonUtf8(a->LeaveType());
                o["leaveday"] = JsonUtf8(a->LeaveDay().ToString());
                o["status"] = a->Status();
                // Added only once complete, so a failure part way keeps the earlier records and
                // leaves no half-filled one.
                apps.push_back(std::move(o));
            }
        }
    } catch (const std::exception& e) {
        // Told, not swallowed: the local rows still follow.
        root["clouderror"] = e.what();
    }

    // The applications kept here, as the user may see them.
    const TProviderRowShape local { { "attachments", "rowver" }, {}, {} };
    // Names are lowered before the comparison because the exclusions are in lower case: RowVer
    // matches rowver.
    QStringList viewColumns;
    for (const auto& f : c->GetFieldDefs(QStringLiteral("V_LV_APP")))
        if (!local.Excluded.contains(f.Name.toLower()))
            viewColumns << f.Name;
    // Both bounds are included. They are variants because the range is one of dates for the
    // applications and one of years for the entitlements.
    const auto within = [](const char* column, const TVariant& from, const TVariant& to) {
        return std::make_shared<TSQLAndBooleanExpr>(std::initializer_list<ISQLClausePtr> {
            std::make_shared<TSQLGreaterThanOrEqualsPredicate>(QLatin1String(column), SQLParam(from)),
            std::make_shared<TSQLLessThanOrEqualsPredicate>(QLatin1String(column), SQLParam(to)) });
    };
    for (IDSPtr ds = ProviderSelect(broker, QStringLiteral("V_LV_APP"), viewColumns, within("LeaveDate", from, to), { { QStringLiteral("4"), QStringLiteral("Status") } });
         !ds->Eof(); ds->Next())
        apps.push_back(ProviderRowJson(*ds, local));

    TJsonObject& entitles = root["leaveentitles"] = TJsonObject::array();
    const TProviderRowShape entitle { { "rowver" }, {}, {} };
    // Entitlements are matched by year alone: a range from 1 March 2024 to 28 February 2025 brings
    // those of 2024 and of 2025.
    for (IDSPtr ds = ProviderSelect(broker, QStringLiteral("LV_ENTITLE"), ProviderColumns(QStringLiteral("LV_ENTITLE"), entitle.Excluded),
             within("EntitleYear", TVariant(fromDay.year()), TVariant(toDay.year())));
         !ds->Eof(); ds->Next())
        entitles.push_back(ProviderRowJson(*ds, entitle));
    return ProviderText(root);
}
