/*
 * Turns an image name into an icon in two steps: a table maps the name to theme names, and the
 * first of these that the icon theme has gives the icon. Names are normalised before the lookup,
 * so case and a trailing size make no difference. ThemeIcon calls UseTheme before it searches,
 * because the search paths and theme name set there decide what can be found. Icon falls back on
 * Badge, which draws from the caption alone and needs no theme.
 */
#include "UI.Icons.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QHash>
#include <QtCore/QRegularExpression>
#include <QtCore/QStandardPaths>
#include <QtGui/QPainter>
#include <QtGui/QPixmap>

namespace {

// Image name (without its size) and the theme's names for what it means.
struct TUIIconMeaning {
    // The lookup key, compared exactly with the normalised request. It must be upper case and must
    // not end in a dot and digits, or no request could ever match it.
    const char* Image;
    // One or more theme names in order of preference, parted by semicolons. The split does not
    // trim, so a space beside a semicolon would become part of a name.
    const char* Theme;
};
// The order of rows does not matter to a lookup, but each Image must be unique: the rows go into a
// hash, where a later row replaces an earlier one with the same key.
const TUIIconMeaning kUIIconMeanings[] = {
    // The editing of documents and records.
    { "EDIT.CANCELDOC", "dialog-cancel" },
    { "EDIT.COPY", "edit-copy" },
    { "EDIT.CUT", "edit-cut" },
    { "EDIT.DELETEDOC", "edit-delete" },
    { "EDIT.EDITDOC", "document-edit" },
    { "EDIT.FIND", "edit-find" },
    { "EDIT.FIRST", "go-first" },
    { "EDIT.LAST", "go-last" },
    { "EDIT.NEWDOC", "document-new" },
    { "EDIT.NEXT", "go-next" },
    { "EDIT.PASTE", "edit-paste" },
    { "EDIT.PRIOR", "go-previous" },
    { "EDIT.REFRESH", "view-refresh" },
    { "EDIT.SAVEDOC", "document-save" },
    { "EDIT.UNDO", "edit-undo" },
    // Rows of a record's details, and the answers of a dialog.
    { "EDIT.ADDROW", "list-add" },
    { "EDIT.CLEAR", "edit-clear" },
    { "EDIT.DELETEROW", "list-remove" },
    { "DIALOG.OK", "dialog-ok" },
    { "MAP.LOCATION", "mark-location" },
    // Output.
    { "FILE.EXPORT", "document-export" },
    { "FILE.OPEN", "document-open" },
    { "FILE.PREVIEW", "document-print-preview" },
    { "FILE.PRINT", "document-print" },
    // The program's own windows.
    { "APP.PROGRAM", "view-financial-account-savings;wallet-open;accessories-calculator" },
    // The home page.
    { "HOMESCREEN", "go-home" },
    { "HOMESCREEN.MAIN", "go-home" },
    { "HOMESCREEN.HR.MAINTAIN.EMPLOYEE", "system-users;user-identity" },
    { "HOMESCREEN.PR.PROCESSOR", "document-new" },
    { "HOMESCREEN.PR.OPENPAYROLL", "document-open" },
    { "HOMESCREEN.PRINT.PAYSLIP", "document-print" },
    { "HOMESCREEN.PR.PRINT.PAYROLL.SUMMARY", "office-report;view-statistics" },
    // The statutory funds: retirement savings, social security, employment
    // insurance, the training levy, the monthly tax deduction.
    { "HOMESCREEN.EPF", "view-financial-account-savings;wallet-open" },
    { "HOMESCREEN.SOCSO", "security-high" },
    { "HOMESCREEN.EIS", "security-medium" },
    { "HOMESCREEN.HRDF", "applications-education" },
    { "HOMESCREEN.PCB", "taxes-finances;accessories-calculator" },
    { "HOMESCREEN.PR.CALCULATOR", "accessories-calculator" },
    { "HOMESCREEN.DASHBOARD.PAYROLL", "office-chart-bar;view-statistics" },
    { "HOMESCREEN.DASHBOARD.LEAVE", "view-calendar" },
    // The dashboards' tiles: pay, claims, overtime, allowances, commission,
    // the statutory funds and tax; leave by type and the head count's moves.
    { "DASHBOARD.WAGE", "view-financial-account-cash;wallet-open" },
    { "DASHBOARD.CLAIM", "document-edit-sign;view-financial-transfer-reconciled" },
    { "DASHBOARD.OT", "chronometer;clock" },
    { "DASHBOARD.ALLOWANCE", "view-currency-list;financial-categories" },
    { "DASHBOARD.COMMISSION", "office-chart-line-stacked;view-statistics" },
    { "DASHBOARD.EPF", "view-financial-account-savings;wallet-open" },
    { "DASHBOARD.SOCSO", "security-high" },
    { "DASHBOARD.EIS", "security-medium" },
    { "DASHBOARD.PCB", "taxes-finances;accessories-calculator" },
    { "DASHBOARD.AL", "view-calendar-holiday;view-calendar" },
    { "DASHBOARD.MC", "view-calendar-special-occasion;view-calendar-day" },
    { "DASHBOARD.OTHERS", "view-calendar-day;view-calendar" },
    { "DASHBOARD.HEADCOUNT", "system-users;user-others" },
    { "DASHBOARD.JOIN", "user-group-new;contact-new" },
    { "DASHBOARD.CONFIRM", "user-online;im-user-online" },
    { "DASHBOARD.RESIGN", "user-group-delete;im-kick-user" },
    { "DASHBOARD.PERSON", "im-user;user-identity" },
    // Setup of people and organisation.
    { "GLOBE", "globe;applications-internet;internet-web-browser" },
    { "HR.MAINTAIN.CALENDAR", "view-calendar" },
    { "HR.MAINTAIN.CATEGORY", "tag" },
    { "HR.MAINTAIN.DEPARTMENT", "resource-group;group" },
    { "HR.MAINTAIN.EMPLOYEE", "user-identity;system-users" },
    { "HR.MAINTAIN.GROUP", "user-group-properties;group" },
    // Payroll.
    { "PR.CALCULATOR", "accessories-calculator" },
    { "PR.MAINTAINPAYMENTMETHOD", "view-financial-account-cash;wallet-open" },
    { "PR.PAYROLL.NEW", "document-new" },
    { "PR.PAYROLL.OPEN", "document-open" },
    { "PR.PAYROLL.PENDING", "view-calendar-tasks;view-pim-tasks" },
    // The pending overview's tiles: a kind, a month of the year, a year.
    // An overtime code's unit: none, by the day, by the hour.
    { "OVERTIME.UNITTYPE.NONE", "edit-none;dialog-cancel" },
    { "OVERTIME.UNITTYPE.DAILY", "view-calendar-day;view-calendar" },
    { "OVERTIME.UNITTYPE.HOURLY", "clock;chronometer" },
    { "PAYROLL.PENDING", "korg-todo;view-pim-tasks" },
    { "PAYROLL.PENDING.MONTH1", "text-calendar;x-office-calendar" },
    { "PAYROLL.PENDING.MONTH2", "text-calendar;x-office-calendar" },
    { "PAYROLL.PENDING.MONTH3", "text-calendar;x-office-calendar" },
    { "PAYROLL.PENDING.MONTH4", "text-calendar;x-office-calendar" },
    { "PAYROLL.PENDING.MONTH5", "text-calendar;x-office-calendar" },
    { "PAYROLL.PENDING.MONTH6", "text-calendar;x-office-calendar" },
    { "PAYROLL.PENDING.MONTH7", "text-calendar;x-office-calendar" },
    { "PAYROLL.PENDING.MONTH8", "text-calendar;x-office-calendar" },
    { "PAYROLL.PENDING.MONTH9", "text-calendar;x-office-calendar" },
    { "PAYROLL.PENDING.MONTH10", "text-calendar;x-office-calendar" },
    { "PAYROLL.PENDING.MONTH11", "text-calendar;x-office-calendar" },
    { "PAYROLL.PENDING.MONTH12", "text-calendar;x-office-calendar" },
    { "PAYROLL.PENDING.YEAR", "office-calendar;x-office-calendar" },
    // A past year of payroll or leave (the tiles of the open pages).
    { "PAYROLL.PASTYEAR", "x-office-calendar;view-calendar" },
    // A pay run of the working month, and a year's opening balances.
    { "PAYROLL.CURRENTPERIOD", "x-office-spreadsheet;view-calendar-day" },
    { "PAYROLL.OPENING", "document-edit;x-office-document" },
    // Reports.
    { "REPORT.EPF", "view-financial-account-savings;wallet-open" },
    { "REPORT.HR", "system-users" },
    { "REPORT.LEAVE", "view-calendar" },
    { "REPORT.LISTING", "view-list-details" },
    { "REPORT.PAYROLL", "office-report" },
    { "REPORT.SOCSO", "security-high" },
    { "REPORT.SUMMARY", "view-statistics;office-report" },
    { "REPORT.SYSTEM", "preferences-system" },
    { "REPORT.TAX", "taxes-finances" },
    // The page preview.
    { "VIEW.ZOOMIN", "zoom-in" },
    { "VIEW.ZOOMOUT", "zoom-out" },
    { "VIEW.FITWIDTH", "zoom-fit-width" },
    // The attendance screens.
    { "TIMEATTENDANCE.BIN", "user-trash;edit-delete" },
    { "TIMEATTENDANCE.LEFT", "go-previous;arrow-left" },
    { "TIMEATTENDANCE.RIGHT", "go-next;arrow-right" },
    // Tools, the statutory tables, windows, help.
    { "TOOLS.REPORTDESIGNER", "document-properties" },
    { "TOOLS.USER", "user-properties" },
    { "TOOLS.USERGROUP", "user-group-properties" },
    { "VIEW.CALCULATOR", "accessories-calculator" },
    { "VIEW.EPF", "view-financial-account-savings;wallet-open" },
    { "VIEW.PCB", "taxes-finances" },
    { "VIEW.SOCSO", "security-high" },
    { "WINDOW.ARRANGEALL", "view-grid" },
    { "WINDOW.CASCADE", "window-duplicate" },
    { "WINDOW.TILEHORIZONTAL", "view-split-top-bottom" },
    { "WINDOW.TILEVERTICAL", "view-split-left-right" },
    { "ATTACHMENT", "mail-attachment" },
    // The cloud approval pages: undo a decision, send a row's change.
    { "CLOUD.MASTER.UNAPPROVED", "edit-undo" },
    { "CLOUD.MASTER.UNREJECT", "edit-undo" },
    { "CLOUD.DETAIL.UNAPPROVED", "edit-undo" },
    { "CLOUD.DETAIL.UNREJECT", "edit-undo" },
    { "CLOUD.APPLYCHANGES", "dialog-ok-apply" },
    { "WHATSAPP", "dialog-messages;im-user" },
    { "YOUTUBE", "media-playback-start" },
};

// "File.Print.16" becomes "FILE.PRINT.16" and then "FILE.PRINT". The pattern wants a dot before
// the digits and is tied to the end of the name, so "PAYROLL.PENDING.MONTH12" keeps its 12, while
// "PAYROLL.PENDING.MONTH12.48" loses just the ".48".
QString UIIconMeaningOf(const QString& imageName)
{
    static const QRegularExpression size(QStringLiteral("\\.[0-9]+$"));
    QString name = imageName.trimmed().toUpper();
    name.remove(size);
    return name;
}

const QHash<QString, QStringList>& UIIconTable()
{
    // Built at the first lookup and kept for the life of the process, so returning a reference is
    // enough.
    static const QHash<QString, QStringList> table = [] {
        QHash<QString, QStringList> t;
        for (const auto& m : kUIIconMeanings)
            t.insert(QLatin1String(m.Image), QString::fromLatin1(m.Theme).split(u';'));
        return t;
    }();
    return table;
}

} // namespace

QStringList TUIIcons::ThemeNames(const QString& imageName)
{
    // value() answers an empty list for an unknown name, which ThemeIcon's loop then passes over.
    return UIIconTable().value(UIIconMeaningOf(imageName));
}

QStringList TUIIcons::Names()
{
    QStringList names = UIIconTable().keys();
    // A hash gives its keys in no fixed order; sorting makes the answer the same every time.
    names.sort();
    return names;
}

bool TUIIcons::UseTheme()
{
    // The static runs this set-up at the first call, and later calls return the stored answer. A
    // theme installed or chosen afterwards does not change that answer.
    static const bool found = [] {
        // A platform without a theme of its own (offscreen, a bare X
        // server) searches only the program's resources: the system's icon
        // folders are added.
        QStringList paths = QIcon::themeSearchPaths();
        // locateAll may return several folders, one for each data location that has icons. They go
        // behind the paths already there, which therefore keep their precedence.
        for (const QString& dir : QStandardPaths::locateAll(QStandardPaths::GenericDataLocation, QStringLiteral("icons"), QStandardPaths::LocateDirectory))
            if (!paths.contains(dir))
                paths << dir;
        // The wider paths stay in force even when Breeze is not found, so ThemeIcon can still draw
        // on another theme in those folders.
        QIcon::setThemeSearchPaths(paths);
        bool breeze = false;
        // The index file is what makes a folder an icon theme, so a breeze folder without one does
        // not count.
        for (const QString& dir : paths)
            if (QFileInfo::exists(QDir(dir).filePath(QStringLiteral("breeze/index.theme"))))
                breeze = true;
        if (!breeze)
            return false;
        const QString platform = QIcon::themeName();
        // "hicolor" is the base theme that others fall back on, so it counts here as no choice by
        // the platform. Under any other name the platform's theme stays in front, and Breeze
        // supplies icons that it lacks.
        if (platform.isEmpty() || platform == QLatin1String("hicolor"))
            QIcon::setThemeName(QStringLiteral("breeze"));
        else
            QIcon::setFallbackThemeName(QStringLiteral("breeze"));
        return true;
    }();
    return found;
}

QIcon TUIIcons::ThemeIcon(const QString& imageName)
{
    // Must come before hasThemeIcon, which searches the paths and the theme set up here.
    UseTheme();
    // For "HomeScreen.EPF" this tries "view-financial-account-savings" first and "wallet-open"
    // next. Each name is checked beforehand, so that a missing first choice moves on to the second
    // instead of ending the search with an empty icon.
    for (const QString& name : ThemeNames(imageName))
        if (QIcon::hasThemeIcon(name))
            return QIcon::fromTheme(name);
    return QIcon();
}

QIcon TUIIcons::Icon(const QString& imageName, const QString& caption)
{
    const QIcon icon = ThemeIcon(imageName);
    // The icon is null both when the table lacks the name and when the theme has none of its
    // icons; either way the badge takes over.
    return icon.isNull() ? Badge(caption) : icon;
}

// All measures scale with size, which is in pixels and also sets the side of the pixmap. At the
// default of 48 the square is inset by 2, leaving 44 by 44, with corners of radius 8 and letters
// 18 pixels high.
QIcon TUIIcons::Badge(const QString& caption, int size)
{
    QPixmap badge(size, size);
    badge.fill(Qt::transparent);
    QPainter p(&badge);
    p.setRenderHint(QPainter::Antialiasing);
    // The caption's hash picks the hue alone, from 0 to 359. Saturation and value are fixed, so
    // white letters meet a similar strength of colour on every badge, and equal captions get equal
    // colours.
    p.setBrush(QColor::fromHsv(static_cast<int>(qHash(caption) % 360), 110, 190));
    p.setPen(Qt::NoPen);
    const qreal inset = size / 24.0;
    p.drawRoundedRect(QRectF(inset, inset, size - 2 * inset, size - 2 * inset), size / 6.0, size / 6.0);
    QString initials;
    // "Print Payslip Now" gives "PP", since a third initial is not taken, and "Leave & Claims"
    // gives "LC", since "&" is neither letter nor digit. Empty parts are skipped, so at(0) has a
    // character to read. A caption with no usable word leaves the square blank.
    for (const QString& word : caption.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        if (initials.size() < 2 && word.at(0).isLetterOrNumber())
            initials += word.at(0).toUpper();
    QFont font = p.font();
    font.setBold(true);
    // Multiplying before dividing matters in whole numbers: 3 / 8 alone would be 0. A size of 12
    // works out at 4 and is raised to the minimum of 6.
    font.setPixelSize(std::max(6, size * 3 / 8));
    p.setFont(font);
    p.setPen(Qt::white);
    p.drawText(QRectF(0, 0, size, size), Qt::AlignCenter, initials);
    // Painting has to end before the pixmap is handed to the icon, while the painter still exists.
    p.end();
    return QIcon(badge);
}
