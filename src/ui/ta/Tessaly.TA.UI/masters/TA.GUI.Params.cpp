#include "TA.GUI.Params.h"

TCatalog_ValuesPtr TAParams_BrowseCodes(const TReportParamsContext& context)
{
    const auto params = TCatalog_Values::New();
    const IValueListPtr codes = TValueList::New();
    for (const QString& code : context.Codes)
        codes->Add(TValueString::New(code));
    params->Add(QStringLiteral("Code"), codes);
    return params;
}

TCatalog_ValuesPtr TAParams_EntryCode(const TReportParamsContext& context)
{
    const auto params = TCatalog_Values::New();
    if (context.Record && context.Record->IsFilled() && !context.Record->IsNull(QStringLiteral("Code")))
        params->Add(QStringLiteral("Code"), TValueString::New(context.Record->GetFieldValue(QStringLiteral("Code")).AsString()));
    return params;
}
