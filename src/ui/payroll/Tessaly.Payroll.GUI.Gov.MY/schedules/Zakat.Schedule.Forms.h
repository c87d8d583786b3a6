#pragma once
// The month's zakat schedule: its parameter form and its data form, whose
// "Save To File" hands the rows the grid shows to the zakat plug-in, loaded
// by name: the plug-in lists its formats, the user picks one (none asked
// when there is one) and the plug-in's write dialog takes the document.

#include "Contrib.Forms.h"

class TPF_Zakat final : public TContribMonthPF, public IReportParamForm {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TPF_Zakat(QWidget* owner = nullptr);
    std::vector<std::pair<QString, IValuePtr>> GetDataParams() override;
};

class TDF_Zakat final : public TContribDF {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TDF_Zakat(QWidget* owner = nullptr);
    // A plug-in that cannot be loaded, lacks its exports or lists no format
    // is told ("Zakat file formats are not available").
    void SaveToFile() override;
    // The format chosen among the plug-in's (ID, name) pairs: the only one
    // without asking, else the one picked in "Select Format"; -1 when
    // cancelled or there is none.
    static int ChooseZakatFormat(const std::vector<std::pair<QString, QString>>& formats);

protected:
    // The zakat type shown by its name: 1 "Pendapatan" (income), 2 "Harta"
    // (wealth).
    void AdjustColumns(TGridColumns& columns) override;
};
