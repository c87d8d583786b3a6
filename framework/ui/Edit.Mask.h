#pragma once
// An edit mask as the system writes one: "000000\-00\-0000;0; " is the mask,
// then "0" when its literals are not stored ("1" or nothing: they are), then
// the character shown for a place not typed. In the mask "0", "9" and "#"
// are places of a digit, "L" and "l" of a letter, "A" and "a" of a letter
// or digit, "C" and "c" of any character; "\" makes the character after it
// a literal, as is any other character. Every place may be left blank.
//
//   TEditMask ic(QStringLiteral("000000\\-00\\-0000;0; "));
//   ic.Format("880702145566");          // "880702-14-5566"
//   ic.Stored("880702-14-5566");        // "880702145566"
//   ic.Bind(binder, edit, "NewIC");     // typed through Qt's input mask

#include <QtCore/QString>
#include <vector>

class QLineEdit;
class TEntryFormBinder;

class TEditMask {
public:
    explicit TEditMask(const QString& mask);

    // The stored value as the mask shows it; a value that does not fill the
    // mask's places exactly (one stored otherwise) shows as it is.
    QString Format(const QString& value) const;
    // What the text of a masked edit (as Qt shows it, blanks in place)
    // stores: the characters typed, the literals too where they are
    // stored; blanks left out. Nothing typed is empty.
    QString Stored(const QString& shown) const;
    // Qt's input mask of the same places and blank.
    QString InputMask() const;
    // Binds a line edit to a field through the mask.
    void Bind(TEntryFormBinder& binder, QLineEdit* edit, const QString& field) const;

private:
    struct TPlace {
        QChar Literal; // null for a place typed into
        QChar Kind;    // the mask character of a place
    };
    std::vector<TPlace> FPlaces;
    bool FStoreLiterals = true;
    QChar FBlank = QLatin1Char('_');
};
