/*
 * Turns a mask string into a list of places and literals, and uses that list to format stored
 * values, read typed text back and build Qt's input mask. The constructor fills the list once and
 * the other methods only read it. Bind joins these steps to an entry binder: Format when a value
 * is shown, Stored when the edit is read.
 */
#include "Edit.Mask.h"

#include <QtWidgets/QLineEdit>

#include "Entry.Binder.h"

TEditMask::TEditMask(const QString& mask)
{
    // The mask ends at the first ";" not made a literal.
    int i = 0;
    for (; i < mask.size(); ++i) {
        const QChar c = mask[i];
        if (c == u';')
            break;
        if (c == u'\\' && i + 1 < mask.size()) {
            FPlaces.push_back({ mask[++i], QChar() });
            continue;
        }
        if (QStringView(u"09#LlAaCc").contains(c))
            FPlaces.push_back({ QChar(), c });
        else
            FPlaces.push_back({ c, QChar() });
    }
    // For "000000\-00\-0000;0; " the rest splits into "0" and " ", so literals are not stored and
    // a blank is a space. Without a ";" i equals the mask's size and both defaults stay.
    const QStringList rest = mask.mid(i + 1).split(u';');
    if (i < mask.size() && !rest.isEmpty() && !rest[0].isEmpty())
        FStoreLiterals = rest[0] != QLatin1String("0");
    if (i < mask.size() && rest.size() > 1 && !rest[1].isEmpty())
        FBlank = rest[1][0];
}

QString TEditMask::Format(const QString& value) const
{
    const QString v = value.trimmed();
    int places = 0;
    for (const auto& p : FPlaces)
        places += p.Literal.isNull() ? 1 : 0;
    // Twelve digits fill the twelve places of "000000\-00\-0000". A value already holding its two
    // dashes has 14 characters and returns unchanged, so literals are not doubled.
    if (v.size() != places)
        return value;
    QString out;
    int next = 0;
    for (const auto& p : FPlaces)
        out += p.Literal.isNull() ? v[next++] : p.Literal;
    return out;
}

QString TEditMask::Stored(const QString& shown) const
{
    QString out;
    bool typed = false;
    for (size_t i = 0; i < FPlaces.size() && int(i) < shown.size(); ++i) {
        const QChar c = shown[int(i)];
        if (!FPlaces[i].Literal.isNull()) {
            if (FStoreLiterals)
                out += c;
        } else if (c != FBlank && c != u' ') {
            out += c;
            // Literals alone do not count as typed, so an untouched edit stores an empty text even
            // when literals are stored.
            typed = true;
        }
    }
    return typed ? out.trimmed() : QString();
}

QString TEditMask::InputMask() const
{
    QString mask;
    for (const auto& p : FPlaces) {
        if (!p.Literal.isNull()) {
            // A character Qt reads as a place is written as a literal.
            if (QStringView(u"AaNnXx9D0dH#hBb><!{}[]\\;").contains(p.Literal))
                mask += u'\\';
            mask += p.Literal;
            continue;
        }
        switch (p.Kind.unicode()) {
        case u'L':
        case u'l':
            mask += u'a';
            break;
        case u'A':
        case u'a':
            mask += u'n';
            break;
        case u'C':
        case u'c':
            mask += u'x';
            break;
        default:
            mask += u'0';
        }
    }
    return mask + u';' + FBlank;
}

void TEditMask::Bind(TEntryFormBinder& binder, QLineEdit* edit, const QString& field) const
{
    edit->setInputMask(InputMask());
    // The lambdas hold a copy because they may outlive this mask object.
    const TEditMask mask = *this;
    binder.Bind(edit, field,
        TEntryFormBinder::TAccess { [edit, mask](const QString& text) { edit->setText(mask.Format(text)); },
            [edit, mask] { return mask.Stored(edit->displayText()); } });
    // The accessor form of Bind connects no signal, so the edit must report its changes here.
    QObject::connect(edit, &QLineEdit::editingFinished, &binder, [&binder, edit] { binder.WidgetChanged(edit); });
}
