#pragma once
// The small dialogs of the File, View and Help menus: the working date
// (refused outside the pay years the rules serve), the printer of the
// report windows, and what the program is. Plain dialogs the dialog service
// shows (ShowDialog), so tests fill the real widgets.

#include <QtWidgets/QDialog>

#include "DateTime.h"

class QComboBox;
class QDateEdit;
class QLabel;

class TShellWorkingDateDialog : public QDialog {
public:
    TShellWorkingDateDialog(const TDateTime& workingDate, QWidget* owner = nullptr);
    QDateEdit* DateEdit() const { return FDate; }
    TDateTime Date() const;
    // Closes with OK only on a date of a pay year; tells why not.
    void accept() override;
    // The refusal of a date outside the pay years; empty for one inside.
    static QString Refusal(const TDateTime& date);

private:
    QDateEdit* FDate;
};

class TShellPrintSetupDialog : public QDialog {
public:
    explicit TShellPrintSetupDialog(QWidget* owner = nullptr);
    QComboBox* PrinterBox() const { return FPrinter; }
    // The printer chosen; empty for the system's default.
    QString Printer() const;

private:
    QComboBox* FPrinter;
};

class TShellAboutDialog : public QDialog {
public:
    // The company as the title shows it, its database and schema version,
    // and who signed in.
    TShellAboutDialog(const QString& company, const QString& database, const QString& version, const QString& user, QWidget* owner = nullptr);
    QLabel* Text() const { return FText; }

private:
    QLabel* FText;
};
