/*
 * Turns the context of a browse list or an entry form into a catalog of named parameters. Each
 * function returns a new catalog and leaves the context unchanged; what the context cannot supply
 * is left out.
 */
#include "Leave.GUI.Params.h"

#include "Calendar.EF.h"

TCatalog_ValuesPtr LeaveParams_BrowseCodes(const TReportParamsContext& context)
{
    // With no rows selected, "Code" is still added, as an empty list.
    const auto params = TCatalog_Values::New();
    const IValueListPtr codes = TValueList::New();
    for (const QString& code : context.Codes)
        codes->Add(TValueString::New(code));
    params->Add(QStringLiteral("Code"), codes);
    return params;
}

TCatalog_ValuesPtr LeaveParams_EntryCode(const TReportParamsContext& context)
{
    const auto params = TCatalog_Values::New();
    // Without a filled record the catalog stays empty, with no "Code" at all.
    if (context.Record && context.Record->IsFilled())
        params->Add(QStringLiteral("Code"), TValueString::New(context.Record->GetFieldValue(QStringLiteral("Code")).AsString()));
    return params;
}

TCatalog_ValuesPtr LeaveParams_Report_EF_Calendar(const TReportParamsContext& context)
{
    const auto params = LeaveParams_EntryCode(context);
    // The cast gives null for no form or one of another class, and the code alone is passed on.
    if (const auto* form = qobject_cast<const TEF_Calendar*>(context.Form)) {
        params->Add(QStringLiteral("Year"), TValueInteger::New(form->GetYear()));
        params->Add(QStringLiteral("Calendar"), TValueBlob::New(form->CalendarPicture()));
    }
    return params;
}

TCatalog_ValuesPtr LeaveParams_Form_EF_Calendar(const TReportParamsContext& context)
{
    const auto params = TCatalog_Values::New();
    // Any other form yields an empty catalog.
    if (const auto* form = qobject_cast<const TEF_Calendar*>(context.Form))
        params->Add(QStringLiteral("Year"), TValueInteger::New(form->GetYear()));
    return params;
}
