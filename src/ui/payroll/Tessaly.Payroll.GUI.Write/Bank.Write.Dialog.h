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
#include "Write.Form.h"

class QComboBox;
class QRadioButton;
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
        Check,    // a check box: on or off
    };
    // Where the hint stands: the control's tooltip, a blue note beside it,
    // or the grey text of the empty edit.
    enum class THintPlace { Tip, Beside, InEdit };
    TKind Kind = TKind::Text;
    QString Name, Caption;
    std::vector<std::pair<QString, QString>> Choices; // text, value
    QString Default;
    int Min = 0, Max = 0;
    QString Hint;
    THintPlace HintPlace = THintPlace::Tip;
    // A grey example under the control (label "lb<Name>Example"), which a
    // bank's dialog may change as formats are chosen.
    QString Example;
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
    // The bold caption over this format's choice and those after it.
    QString Group;
    // A format that shows and copies the page of an earlier one (its own
    // Fields are then empty).
    int SamePageAs = -1;
    TBankFormat& InGroup(const char* group)
    {
        Group = QLatin1String(group);
        return *this;
    }
    TBankFormat& OnPageOf(int format)
    {
        SamePageAs = format;
        return *this;
    }
};

struct TBankDescriptor {
    QString Code;
    QString Caption;
    int DefaultFormat = 0;
    std::vector<TBankFormat> Formats;
    // The formats as radio buttons in a panel on the left, instead of the
    // "File Format" list.
    bool Radio = false;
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
    // The radio button of a format (nothing where the formats are a list).
    QRadioButton* FormatButton(int format) const;
    // The format whose page a format shows.
    int PageOf(int format) const;
    // Writes the fields of the chosen format into the header and runs the
    // writer of its key.
    virtual void Save() = 0;

protected:
    // Writes the chosen format's fields into the header.
    virtual void WriteHeader() = 0;
    // The user chose a format (after its page is shown).
    virtual void FormatChosen(int format) { (void)format; }

private:
    TBankDescriptor FDescriptor;
    QComboBox* FFormat;
    QStackedWidget* FPages;
    std::vector<QRadioButton*> FButtons;
    std::vector<std::vector<QWidget*>> FControls;
    std::vector<int> FPageIndex; // each format's page of FPages
    int FActive = -1;
};

// The header field a field's Target numbers, of one family: a text, a whole
// number or a date member.
template <class THeader>
using TBankTarget = std::variant<QString THeader::*, int THeader::*, TDateTime THeader::*, bool THeader::*>;

// The dialog over one family's document: its header filled through the
// targets of the fields.
template <class TDocument>
class TESSALY_LOCAL TBankDialogOn : public TContribBankDialog {
public:
    using THeader = typename TDocument::THeaderType;
    TBankDialogOn(QWidget* owner, TBankDescriptor descriptor, const std::vector<TBankTarget<THeader>>& targets)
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
                    else if constexpr (std::is_same_v<T, bool>)
                        h.*member = v.AsBoolean();
                    else
                        h.*member = v.AsDateTime();
                },
                FTargets.at(size_t(f->Target)));
        }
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

// The dialog of a family whose writers give one file.
template <class TDocument, class TCatalog>
class TESSALY_LOCAL TContribBankDialogOf : public TBankDialogOn<TDocument> {
public:
    using TBankDialogOn<TDocument>::TBankDialogOn;
    void Save() override
    {
        this->WriteHeader();
        const auto writer = TCatalog::Get(this->Key());
        this->RunWriter([this, writer] { return writer(this->Document())->Write(); });
    }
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
TBankField Check(const char* name, const char* caption, int target, bool start);
// The hint of a field as a note beside it, or as the grey text of its
// empty edit.
TBankField Beside(TBankField field);
TBankField InEdit(TBankField field);
// The states and federal territories: values "1".."16" without a leading
// zero, or two digits ("01".."16", the first count of them).
std::vector<std::pair<QString, QString>> StatesNumeric();
std::vector<std::pair<QString, QString>> StatesTwoDigit(int count, bool shortNames = false);
// "New" = "N", "Supplementary" = "S", with the hint every such list carries.
TBankField PaymentNS(const char* name, int target);
TBankField Sequence(const char* name, int target, int max = 99);
TBankField TestingYN(const char* name, int target);
} // namespace BankFields
