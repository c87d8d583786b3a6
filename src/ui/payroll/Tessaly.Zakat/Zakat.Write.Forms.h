#pragma once
// The zakat write dialog and its formats' option frames. The dialog embeds
// the frame of the document's format (the package's form "Zakat.<ID>.Form"),
// whose marked values the user completes; "Save" copies them into the
// header, writes the format's file through the package's own export and
// saves it into the folder of the box. Only Maybank's frame asks anything.

#include <QtWidgets/QDialog>
#include <QtWidgets/QWidget>

#include "Payroll.MY.Zakat.h"
#include "Write.Form.h"

class QComboBox;
class QDateEdit;
class QLineEdit;

// An option frame: its caption is the format's name; its marked values are
// the header fields it fills, by name.
class TZakatFrame : public QWidget {
    Q_OBJECT
public:
    explicit TZakatFrame(QWidget* owner, const QString& caption);
    virtual std::vector<std::pair<Zakat::ZakatAttribute, TVariant>> MarkedValues() const { return {}; }
};

class TfmZakat_LZS final : public TZakatFrame {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfmZakat_LZS(QWidget* owner = nullptr);
};

class TfmZakat_CIBBMY final : public TZakatFrame {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfmZakat_CIBBMY(QWidget* owner = nullptr);
};

class TfmZakat_ARBKMY final : public TZakatFrame {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfmZakat_ARBKMY(QWidget* owner = nullptr);
};

class TfmZakat_MFBBMY final : public TZakatFrame {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfmZakat_MFBBMY(QWidget* owner = nullptr);
};

class TfmZakat_MBBEMY final : public TZakatFrame {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfmZakat_MBBEMY(QWidget* owner = nullptr);
    // StatutoryBodyType, CorporateID, BankAccNo, ValueDate, ClientBatchID,
    // DebitReference and DebitDescription, read from their controls.
    std::vector<std::pair<Zakat::ZakatAttribute, TVariant>> MarkedValues() const override;

private:
    QComboBox* FStatutoryBodyType;
    QLineEdit* FCorporateID;
    QLineEdit* FBankAccNo;
    QDateEdit* FValueDate;
    QLineEdit* FClientBatchID;
    QLineEdit* FDebitReference;
    QLineEdit* FDebitDescription;
};

class TfmZakat final : public TContribWriteForm {
    Q_OBJECT
public:
    explicit TfmZakat(QWidget* owner = nullptr);
    // Binds the dialog to the document (borrowed) and embeds its format's
    // frame; a format without a frame is refused (EUserError).
    void SetZakatFormat(Zakat::TZakatFormat& value);
    void SetElement(const IInterfacePtr& element) override;
    TZakatFrame* Frame() const { return FForm; }
    // Copies the frame's values, writes the file in the progress dialog and
    // saves it when someone was written: the lines shown.
    QStringList Save();

private:
    TZakatFrame* FForm = nullptr;
    Zakat::TZakatFormat* FZakatFormat = nullptr;
};
