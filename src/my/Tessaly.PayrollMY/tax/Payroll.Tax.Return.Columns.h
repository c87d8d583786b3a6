#pragma once
// The columns of the yearly tax returns as their screens and their prints
// state them: CP8D's and e-Data Praisi's employee rows in each layout,
// Lampiran B's month rows in their bands and the names of Lampiran 2's
// calculators. One list for the grid and the page: a deduction is kept
// negative by the payroll and stated by the form as an amount, on either.

#include <QtCore/QString>
#include <utility>
#include <vector>

struct TTaxReturnColumn {
    const char* Field;
    const char* Caption;
    enum class TKind { Money, Count } Kind = TKind::Money;
    // A deduction the payroll keeps negative, stated as an amount.
    bool Deduction = false;
    // Shown unless the user chooses it (a figure the file alone needs).
    bool Visible = true;
    // The form's box the column fills ("K"), where the form letters them:
    // the grid and the page head the column with it over the caption.
    const char* Box = nullptr;
    // What the page heads a column with where its caption is too long for
    // the room a page gives it (nullptr: the caption).
    const char* Heading = nullptr;
    // How a count is written ("0.#": a child shared counts a half);
    // nullptr: as it stands.
    const char* Pattern = nullptr;
    // Where a layout serves years whose column holds more from a year on:
    // the caption and the heading by the return's year ("2021=SOCSO
    // Contribution;*=SOCSO and EIS Contribution", "*" any other year), in
    // place of Caption and Heading.
    const char* CaptionByYear = nullptr;
    const char* HeadingByYear = nullptr;
};
using TTaxReturnColumns = std::vector<TTaxReturnColumn>;

struct TTaxReturnBand {
    const char* Caption; // nullptr: a band without a caption
    TTaxReturnColumns Columns;
};

class TTaxReturnLayouts {
public:
    // e-Data Praisi's amount columns of a layout (2016, 2017 or 2021; a
    // year between takes the layout before it), in the file's order.
    static const TTaxReturnColumns& Praisi(int layout);
    // CP8D's boxes of a layout (2015, 2016 or 2022, as Praisi's), in the
    // form's order.
    static const TTaxReturnColumns& CP8D(int layout);
    // Lampiran B's twelve months: normal remuneration, additional
    // remuneration, then gross remuneration with the contributions and the
    // tax deducted.
    static const std::vector<TTaxReturnBand>& LampiranBMonths();
    // The PCB calculators a Lampiran 2 row of kind 111 names by their
    // number; 2 has no name of its own.
    static const std::vector<std::pair<int, const char*>>& STDCalculators();
    // The column of a field among them (any case); nothing when none.
    static const TTaxReturnColumn* Find(const TTaxReturnColumns& columns, const char* field);
    // The text a map by year ("2021=SOCSO;*=SOCSO+EIS") gives the year;
    // empty when it names neither the year nor "*".
    static QString ByYear(const char* map, int year);
};
