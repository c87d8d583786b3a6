#pragma once
// The import of the attendance software's zipped export: the file or
// address, the field separator and text delimiter, a read-only grid page
// per accepted file showing its first rows (a row the import refused
// painted red with its "Reason of Error") and, below, how many rows the
// page's file holds, and Execute, which writes every row of every page in
// one transaction on a connection of its own (TClickImport), its progress
// in a window.

#include <QtWidgets/QWidget>
#include <memory>

#include "Click.Import.h"

class QComboBox;
class QFrame;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QLabel;
class TDataSetGridModel;

class TfmClickTimeAttendance : public QWidget {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfmClickTimeAttendance(QWidget* owner = nullptr);
    ~TfmClickTimeAttendance() override;

    // The handlers, callable as the buttons call them.
    void btnSelectFileClick();
    void btnOpenClick();
    void btnExecuteClick();
    void Load();

    QChar Delimiter() const { return FDelimiter; }
    QChar TextDelimiter() const { return FTextDelimiter; }
    QTabWidget* PageControl() const { return FPageControl; }
    const std::vector<TClickPage>& Pages() const { return FPages; }
    const QStringList& Skipped() const { return FSkipped; }
    // The broker the writes go through; by default a connection of its own
    // to the open company, for the signed-in user.
    using TBrokerFactory = std::function<IDataSnapBrokerPtr()>;
    void SetBrokerFactory(TBrokerFactory factory) { FBrokerFactory = std::move(factory); }

private:
    void edSeparatorChange();
    void edOtherSeparatorChange();
    void edTextDelimiterChange();
    void ResetPageControl();
    void ShowErrors();
    void ShowRowCount();

    QLabel* lbFile;
    QLineEdit* edFile;
    QPushButton* btnSelectFile;
    QPushButton* btnOpen;
    QLabel* lbSeparator;
    QComboBox* edSeparator;
    QLineEdit* edOtherSeparator;
    QLabel* lbTextDelimiter;
    QComboBox* edTextDelimiter;
    QFrame* Panel1;
    QLabel* lbRows;
    QPushButton* btnExecute;

    QChar FDelimiter = u',';
    TClickImport FImport;
    std::vector<TClickPage> FPages;
    // The data files the last Load passed over, each with why.
    QStringList FSkipped;
    std::vector<TDataSetGridModel*> FModels;
    QTabWidget* FPageControl = nullptr;
    QChar FTextDelimiter = u'"';
    TBrokerFactory FBrokerFactory;
};
