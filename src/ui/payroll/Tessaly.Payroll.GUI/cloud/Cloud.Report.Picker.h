#pragma once
// The publishing pickers of the cloud screen's "Payroll" page: whether the
// next synchronisation publishes payslips (of a month) or EA forms (of a
// year) to the employees' cloud drive, and with which report template. A
// picker's edits follow its tick; while a run is in progress every control
// is disabled and gets its own state back afterwards.

#include <QtWidgets/QWidget>
#include <functional>

class QCheckBox;
class QGroupBox;
class QLineEdit;
class QSpinBox;
class QToolButton;

// One of the group's report templates chosen by the captions a clerk reads
// (its place in the group's names), or -1 when he cancels.
int ChooseReportTemplate(const QString& group);

class TfmCloudReportPicker : public QWidget {
    Q_OBJECT
public:
    void SetReport(const QString& report);
    const QString& Report() const { return FReport; }
    bool GetChecked() const;
    int GetYear() const;
    void DisableControls();
    void EnableControls();
    void cbUploadClick();
    void edReportPropertiesButtonClick();
    // The report group of the year's documents.
    virtual QString GroupOf(int year) const = 0;

    QCheckBox* Upload() const { return FUpload; }
    QSpinBox* YearEdit() const { return FYear; }
    QLineEdit* ReportEdit() const { return FReportEdit; }
    QToolButton* ReportButton() const { return FReportButton; }

protected:
    TfmCloudReportPicker(QWidget* owner, const QString& caption, const QString& uploadCaption, bool withMonth);
    // The group lacks a template: the EA form empties its report.
    virtual void NoTemplate() {}
    QSpinBox* FMonth = nullptr;

private:
    QString FReport;
    QCheckBox* FUpload;
    QSpinBox* FYear;
    QLineEdit* FReportEdit;
    QToolButton* FReportButton;
    // The enabled states kept while the controls are disabled.
    std::vector<std::pair<QWidget*, bool>> FEnabled;
};

class TfmCloudReportPayslip final : public TfmCloudReportPicker {
    Q_OBJECT
public:
    explicit TfmCloudReportPayslip(QWidget* owner = nullptr);
    int GetMonth() const;
    QString GroupOf(int year) const override;
};

class TfmCloudReportEAForm final : public TfmCloudReportPicker {
    Q_OBJECT
public:
    using TGetReportEvent = std::function<QString(QObject* sender, int year)>;
    explicit TfmCloudReportEAForm(QWidget* owner = nullptr);
    TfmCloudReportEAForm& SetOnGetReport(TGetReportEvent v);
    QString GroupOf(int year) const override;

protected:
    void NoTemplate() override;

private:
    void YearChanged();
    TGetReportEvent FOnGetReport;
};
