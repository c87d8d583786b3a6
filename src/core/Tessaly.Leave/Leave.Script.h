#pragma once
// Leave scripts: the script kinds, the stamp that marks a script as exactly
// what a settings page generated, and the name=value parameter lists that the
// generated scripts carry in their leading comment.
//
// A generated script starts with its settings between a line "(*" and a line
// "*)" and ends with a stamp line: the MD5 of the text from "(*" through the
// closing "end." (or "end;" for a policy, which is imported as a unit and
// keeps its stamp behind "//"). A script whose stamp still matches can be
// shown on its settings page again; any edit makes it a custom script.
// The stamp covers the line breaks inside the text too (CR LF, as
// generated): an editor that turns them into LF makes the script a custom
// one. A change to a generator line changes every stamp it writes, so the
// generators' byte-exact tests change with it.

#include <QtCore/QString>
#include <QtCore/QStringList>
#include <utility>
#include <vector>

// The script kinds under which the company keeps its leave scripts.
namespace LeaveScriptKind {
inline constexpr char EntitlePolicy[] = "LV_ENTITLE_POLICY";
inline constexpr char EntitleProcessor[] = "LV_ENTITLE_PROCESSOR";
inline constexpr char CalcBF[] = "LV_CALC_BF";
inline constexpr char CalcAmount[] = "LV_CALC_AMOUNT";
} // namespace LeaveScriptKind

class TScriptMD5Checker {
public:
    // True when the script carries, as its last 32 characters (one final line
    // break, CR LF or LF, aside), the MD5 of its text from the first "(*"
    // through the first "end." after it (or, when it has no "end.", through
    // its last "end;"). Never raises.
    static bool IsMatch(const QString& script);
};

namespace LeaveScript {

// The text without blanks and control characters at either end.
QString Trim(const QString& text);
// Every line followed by CR LF.
QString JoinLines(const QStringList& lines);
// The lines of a text as a string list reads them: breaks are CR LF, LF or CR,
// and a final break ends the last line rather than starting an empty one.
QStringList SplitLines(const QString& text);
// MD5 of the text's UTF-8 bytes, as 32 lower-case hexadecimal digits.
QString MD5(const QString& text);
// The generated lines with their stamp line appended, as one text (every line
// followed by CR LF). stampPrefix goes before the digits ("//" for a policy).
QString Stamp(const QStringList& lines, const QString& stampPrefix = QString());
// The settings of a generated script: the text between the first "(*" and the
// first "*)" after it, trimmed; empty when there is none.
QString ParamsText(const QString& script);

// Values of the settings as their text form reads them; text that does not
// read gives false or 0.
bool ReadBool(const QString& text);
QString BoolText(bool value);

} // namespace LeaveScript

// An ordered list of name=value settings with fixed names: built from its
// defaults, then given the values of the known names found in a settings
// text. Unknown names are dropped and the order is always the defaults'.
class TScriptParamList {
public:
    TScriptParamList(std::vector<std::pair<QString, QString>> defaults, const QString& params);

    QString Value(const QString& name) const;
    void SetValue(const QString& name, const QString& value);
    // The lines "name=value" joined with CR LF, trimmed.
    QString Text() const;

private:
    int IndexOf(const QString& name) const;
    std::vector<std::pair<QString, QString>> FItems;
};
