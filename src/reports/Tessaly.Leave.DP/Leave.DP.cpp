/*
 * Builds the print datasets of leave groups and holiday calendars. The group and calendar lists
 * let TDP_Table load the master rows, then link a whole detail table to them on Code. The
 * single-calendar print is no table processor: it fills a one-row Main by hand from a query and
 * the picture parameter. The Reach overrides name the tables that the matching Process opens, so
 * the two change together.
 */
#include "Leave.DP.h"

#include "Leave.DP.Common.h"

// --- TDP_LeaveGroup, TDP_LeaveCalendar ------------------------------------------------------

void TDP_LeaveGroup::Process(const IDataProcessorBrokerPtr& broker, const IDBConnectionPtr& connection)
{
    // Has to come first: the link below takes the main data source, which the base sets up from
    // GetTableName.
    TDP_Table::Process(broker, connection);
    const IMemDataSetPtr detail = TTableToMemDS::New(connection, QStringLiteral("LV_GROUP_DTL"));
    LinkDetail(detail, GetMainDataSource(), QStringLiteral("Code"), QStringLiteral("Code"));
    GetDataItems().Add(QStringLiteral("Detail"), detail);
}

void TDP_LeaveCalendar::Process(const IDataProcessorBrokerPtr& broker, const IDBConnectionPtr& connection)
{
    TDP_Table::Process(broker, connection);
    const IMemDataSetPtr detail = TTableToMemDS::New(connection, QStringLiteral("LV_CALENDAR_DAYS"));
    LinkDetail(detail, GetMainDataSource(), QStringLiteral("Code"), QStringLiteral("Code"));
    GetDataItems().Add(QStringLiteral("Detail"), detail);
}

// --- TDP_LeaveCalendar_Entry ----------------------------------------------------------------

TDBReach TDP_LeaveGroup::Reach() const
{
    return TDP_Table::Reach().Reads({ QStringLiteral("LV_GROUP_DTL") });
}

TDBReach TDP_LeaveCalendar::Reach() const
{
    return TDP_Table::Reach().Reads({ QStringLiteral("LV_CALENDAR_DAYS") });
}

TDBReach TDP_LeaveCalendar_Entry::Reach() const
{
    // Starts from an empty reach, as there is no table base here to contribute LV_CALENDAR.
    return TDBReach().Reads({ QStringLiteral("LV_CALENDAR"), QStringLiteral("LV_CALENDAR_DAYS") });
}

void TDP_LeaveCalendar_Entry::CreateParams(TDataProcessorParams& params)
{
    TDBDataProcessor::CreateParams(params);
    params.Add(QStringLiteral("Code"), TValueString::New(QString()));
    // The default 0 goes into the day query as it stands, so the caller has to set a year to get
    // that year's days.
    params.Add(QStringLiteral("Year"), TValueInteger::New(0));
    // The picture: any value object whose value is the image's bytes.
    params.Add(QStringLiteral("Calendar"), TAnyValue::New());
}

void TDP_LeaveCalendar_Entry::Process(const IDataProcessorBrokerPtr& broker, const IDBConnectionPtr& connection)
{
    TDBDataProcessor::Process(broker, connection);
    const QString code = GetParams().AsString(QStringLiteral("Code"));
    const int year = GetParams().AsInteger(QStringLiteral("Year"));

    const IMemDataSetPtr main = TMemDataSet::New(QStringLiteral("Main"));
    TFieldDef picture;
    picture.Name = QStringLiteral("Calendar");
    picture.DataType = TFieldType::Blob;
    TFieldDef isActive, isDefault;
    isActive.Name = QStringLiteral("IsActive");
    isActive.DataType = TFieldType::SmallInt;
    isDefault.Name = QStringLiteral("IsDefault");
    isDefault.DataType = TFieldType::SmallInt;
    // The order fixes the positions used by SetValue below: Code 0, Description 1, Calendar 2,
    // IsActive 3, IsDefault 4. The query has no picture column, so its fields 2 and 3 land in
    // positions 3 and 4.
    main->AddFields({ LeaveTextField(QStringLiteral("Code"), 20), LeaveTextField(QStringLiteral("Description"), 160), picture, isActive, isDefault });

    // A code naming no calendar still prints the picture, with no name.
    const IDSPtr calendar = connection->Open(QStringLiteral("SELECT Code, Description, IsActive, IsDefault FROM LV_CALENDAR WHERE Code = ?"), { code });
    main->Append();
    // The row is already appended, so Main has one row either way; without a match only position 2
    // gets a value.
    if (!calendar->Eof()) {
        main->SetValue(0, TVariant(calendar->Field(0)->AsString()));
        main->SetValue(1, TVariant(calendar->Field(1)->AsString()));
        main->SetValue(3, TVariant(calendar->Field(2)->AsInteger()));
        main->SetValue(4, TVariant(calendar->Field(3)->AsInteger()));
    }
    const IValuePtr image = GetParams().Get(QStringLiteral("Calendar"));
    // A missing value object gives empty bytes instead of a null dereference.
    main->SetValue(2, TVariant(image ? image->AsVariant().AsBytes() : QByteArray()));
    main->Post();
    main->First();

    const IMemDataSetPtr detail = TMemDataSet::New(QStringLiteral("Detail"));
    // No link to Main is needed, since both datasets are already confined to the same code.
    const IDSPtr days = connection->Open(
        QStringLiteral("SELECT * FROM LV_CALENDAR_DAYS WHERE Code = ? AND EXTRACT(YEAR FROM CalDay) = ? ORDER BY CalDay"), { code, year });
    detail->CopyFrom(*days);
    detail->First();
    // The picture stays out of "Parameter": it is the row's, not a setting.
    TDataProcessorParams shown;
    shown.Add(QStringLiteral("Code"), TValueString::New(code));
    shown.Add(QStringLiteral("Year"), TValueInteger::New(year));
    TDataProcessorParamsToMemDS toDS(TMemDataSet::New(QStringLiteral("Parameter")));
    // The visitor turns the parameters into fields of one dataset, so Finish is called only after
    // this.
    shown.Accept(toDS);

    GetDataItems().Add(QStringLiteral("Main"), main);
    GetDataItems().Add(QStringLiteral("Detail"), detail);
    GetDataItems().Add(QStringLiteral("Parameter"), toDS.Finish());
}
