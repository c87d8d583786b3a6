#pragma once
// "Process": the header of a processed pay run as its document shows it:
// the pay month, who processed it, the period, the contributions it
// computed and its frequency's sequence, read only; its descriptions and
// references edited.

#include <QtWidgets/QWidget>

#include "Report.FormSet.Screens.h"

class QCheckBox;
class QFormLayout;
class QLabel;

class TfmPayrollProcess : public QWidget, public IFormSetEntryForm {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfmPayrollProcess(QWidget* owner = nullptr);
    void BindEditors(TEntryFormBinder& binder) override;

private:
    void ShowContributions();
    QLabel* AddValue(QFormLayout& lines, const QString& caption, const char* field);

    std::vector<std::pair<QLabel*, QString>> FValues;
    QCheckBox *FEPF = nullptr, *FSOCSO = nullptr, *FPCB = nullptr, *FEIS = nullptr;
    TEntryFormBinder* FBinder = nullptr;
};
