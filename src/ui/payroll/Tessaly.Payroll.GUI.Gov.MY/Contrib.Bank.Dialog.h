#pragma once
// The banks' write dialogs of a return, one class driven by a descriptor per
// bank: the bank's formats (the format list chooses a page of the format's
// controls), each control with its caption, limits, hint and default and
// the header field it fills, and the writer key of each format. "Save"
// copies the chosen format's controls into the document's header, takes
// the writer of its key from the family's catalog and saves its file.
// Header fields a format does not fill keep what an earlier save put there.

#include <variant>

#include "App.Clock.h"
#include "Contrib.Forms.h"

class QComboBox;
class QStackedWidget;

// One control of a format.
struct TBankField {
    enum class TKind {
        Text,     // typed as it stands, at most Max characters
        Digits,   // digits only, at most Max
        Date,     // the working date to start with
        DateTime, // date and time of day (seconds 0), the working date and the time now
        Number,   // Min..Max, Default to start with
        Choice,   // one of Choices; the value of the chosen one
        Today,    // no control: the date of the day the file is written
    };
    TKind Kind = TKind::Text;
    QString Name, Caption;
    std::vector<std::pair<QString, QString>> Choices; // text, value
    QString Default;
    int Min = 0, Max = 0;
    QString Hint;
    int Target = -1; // the header field it fills, as the family numbers them
};

struct TBankFormat {
    TBankFormat(QString text, QString key, std::vector<TBankField> fields, std::vector<int> alsoCopies = {})
        : Text(std::move(text))
        , Key(std::move(key))
        , Fields(std::move(fields))
        , AlsoCopies(std::move(alsoCopies))
    {
    }
    QString Text;
    QString Key;
    std::vector<TBankField> Fields;
    // Formats whose controls this one copies as well, though their page is
    // not in sight (a state chosen on one page goes with the other's file).
    std::vector<int> AlsoCopies;
};

struct TBankDescriptor {
    QString Code;
    QString Caption;
    int DefaultFormat = 0;
    std::vector<TBankFormat> Formats;
};

class TContribBankDialog : public TContribWriteForm {
    Q_OBJECT
public:
    TContribBankDialog(QWidget* owner, TBankDescriptor descriptor);
    const TBankDescriptor& Descriptor() const { return FDescriptor; }
    QComboBox* FileFormat() const { return FFormat; }
    // Shows the page of a format and selects it in the list.
    void SetActiveFormat(int index);
    int ActiveFormat() const;
    // The key of the format chosen.
    QString Key() const;
    // The value of a field of a format as it goes to the header.
    TVariant FieldValue(const TBankField& field) const;
    // The fields a save copies: the chosen format's, then those it also
    // copies.
    std::vector<const TBankField*> FieldsToCopy() const;
    // The control of a field of a format.
    QWidget* Control(int format, const QString& name) const;
    void Save();

protected:
    // Writes the fields of the chosen format into the header and runs the
    // writer of its key.
    virtual void WriteHeader() = 0;
    virtual TExportFile Execute(const QString& key) = 0;

private:
    TBankDescriptor FDescriptor;
    QComboBox* FFormat;
    QStackedWidget* FPages;
    std::vector<std::vector<QWidget*>> FControls;
};

// The header field a field's Target numbers, of one family: a text, a whole
// number or a date member.
template <class THeader>
using TBankTarget = std::variant<QString THeader::*, int THeader::*, TDateTime THeader::*>;

template <class TDocument, class TCatalog>
class TESSALY_LOCAL TContribBankDialogOf : public TContribBankDialog {
public:
    using THeader = typename TDocument::THeaderType;
    TContribBankDialogOf(QWidget* owner, TBankDescriptor descriptor, const std::vector<TBankTarget<THeader>>& targets)
        : TContribBankDialog(owner, std::move(descriptor))
        , FTargets(targets)
    {
    }
    void SetElement(const IInterfacePtr& element) override
    {
        VisitElement<TDocument>(element, [this](TDocument& d) { Visit(d); });
    }
    virtual void Visit(TDocument& document) { FDocument = &document; }

protected:
    void WriteHeader() override
    {
        THeader& h = Document().Header();
        for (const TBankField* f : FieldsToCopy()) {
            const TVariant v = FieldValue(*f);
            std::visit(
                [&](auto member) {
                    using T = std::decay_t<decltype(h.*member)>;
                    if constexpr (std::is_same_v<T, QString>)
                        h.*member = v.AsString();
                    else if constexpr (std::is_same_v<T, int>)
                        h.*member = v.AsInteger();
                    else
                        h.*member = v.AsDateTime();
                },
                FTargets.at(size_t(f->Target)));
        }
    }
    TExportFile Execute(const QString& key) override
    {
        const auto writer = TCatalog::Get(key);
        return writer(Document())->Execute();
    }
    TDocument& Document() const
    {
        if (!FDocument)
            throw EUserError(QStringLiteral("%1 was given no document").arg(windowTitle()));
        return *FDocument;
    }

private:
    std::vector<TBankTarget<THeader>> FTargets;
    TDocument* FDocument = nullptr;
};

// The building blocks of the descriptors.
namespace BankFields {
TBankField Text(const char* name, const char* caption, int target, int max, const char* hint = "");
TBankField Digits(const char* name, const char* caption, int target, int max, const char* hint = "");
TBankField Date(const char* name, const char* caption, int target);
TBankField DateTime(const char* name, const char* caption, int target);
TBankField Number(const char* name, const char* caption, int target, int min, int max, int start, const char* hint = "");
TBankField Choice(const char* name, const char* caption, int target, std::vector<std::pair<QString, QString>> choices, const char* start,
    const char* hint = "");
TBankField Today(int target);
// The states and federal territories: values "1".."16" without a leading
// zero, or two digits ("01".."16", the first count of them).
std::vector<std::pair<QString, QString>> StatesNumeric();
std::vector<std::pair<QString, QString>> StatesTwoDigit(int count, bool shortNames = false);
// "New" = "N", "Supplementary" = "S", with the hint every such list carries.
TBankField PaymentNS(const char* name, int target);
TBankField Sequence(const char* name, int target, int max = 99);
TBankField TestingYN(const char* name, int target);
} // namespace BankFields
