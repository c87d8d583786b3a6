#pragma once
// The band templates of the HR reports, filed under their report groups
// (the documents' data maps and the two reports'): a listing of the
// processor's rows, one line each, under a page header with the title.

#include <QtCore/QString>
#include <vector>

namespace HRReportTemplates {
struct TColumn {
    const char* Field; // of the processor's "Main"
    const char* Caption;
    int Width; // millimetres
    bool Right = false;
    bool Code = false; // a code of a code table
};
struct TGroup {
    QString ReportID;
    QString Title;
    std::vector<TColumn> Columns;
};
const std::vector<TGroup>& Groups();
QString TemplateText(const TGroup& group);
void Register();
void UnRegister();
} // namespace HRReportTemplates
