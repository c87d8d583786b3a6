/*
 * Holds the printed EA and EC forms as data: for each layout an ordered list of lines, and around
 * it the form's titles and the names of its deduction boxes. EA and EC ask the form factories
 * which layout a year uses and return the matching entry of a table built on the first call.
 * LineOf and IsDeduction then answer questions about one form by box name. Box names are reused
 * with other meanings from layout to layout, so a box must be looked up in the form it belongs to.
 */
#include "Payroll.Tax.Borang.Lines.h"

#include <QtCore/QLatin1String>
#include <algorithm>

#include "Payroll.Tax.BorangEA.h"
#include "Payroll.Tax.BorangEC.h"

namespace {
// The heading and sections A and B of the EA forms of 2016 on.
std::vector<TBorangLine> EA2016Lines(bool donations)
{
    // A line is a box name, the number printed beside it and its caption. A null box name marks a
    // section heading, which holds no value and is never found by LineOf. The order here is the
    // order of the list. This part runs from the heading boxes to D_3, since the rest of section D
    // depends on the donations flag.
    std::vector<TBorangLine> lines {
        { "HD_1", "", "No. Siri" },
        { "HD_2", "", "No. Majikan E" },
        { "HD_3", "", "No. Cukai Pendapatan Pekerja" },
        { "HD_4", "", "Cawangan LHDNM" },
        { nullptr, "A", "BUTIRAN PEKERJA" },
        { "A_1", "1.", "Nama Penuh Pekerja / Pesara (En./Cik/Puan)" },
        { "A_2", "2.", "Jawatan" },
        { "A_3", "3.", "No. Kakitangan / No. Gaji" },
        { "A_4", "4.", "No. K.P. Baru" },
        { "A_5", "5.", "No. Pasport" },
        { "A_6", "6.", "No. KWSP" },
        { "A_7", "7.", "No. PERKESO" },
        { "A_8", "8.", "Bilangan anak yang layak untuk pelepasan cukai" },
        { "A_9_a", "9.(a)", "Tarikh mula berkhidmat (jika tidak bekerja sepanjang tahun)" },
        { "A_9_b", "(b)", "Tarikh berhenti kerja (jika tidak bekerja sepanjang tahun)" },
        { nullptr, "B", "PENDAPATAN PENGGAJIAN, MANFAAT DAN TEMPAT KEDIAMAN (Tidak termasuk elaun / perkuisit / pemberian / manfaat yang dikecualikan cukai)" },
        { "B_1_a", "1.(a)", "Gaji kasar, upah atau gaji cuti (termasuk gaji lebih masa)" },
        { "B_1_b", "(b)", "Fi (termasuk fi pengarah), komisen atau bonus" },
        { "B_1_c_1", "(c)", "Tip kasar, perkuisit, penerimaan sagu hati atau elaun-elaun lain: nyatakan" },
        { "B_1_c_2", "", "Jumlah tip, perkuisit, sagu hati atau elaun lain" },
        { "B_1_d", "(d)", "Cukai Pendapatan yang dibayar oleh Majikan bagi pihak Pekerja" },
        { "B_1_e", "(e)", "Manfaat Skim Opsyen Saham Pekerja (ESOS)" },
        { "B_1_f_1", "(f)", "Ganjaran bagi tempoh dari" },
        { "B_1_f_2", "", "hingga" },
        { "B_1_f_3", "", "Ganjaran" },
        { "B_2_a", "2.", "Butiran bayaran tunggakan dan lain-lain bagi tahun-tahun terdahulu dalam tahun semasa: jenis pendapatan (a)" },
        { "B_2_b", "", "jenis pendapatan (b)" },
        { "B_2_1", "", "Jumlah" },
        { "B_3_1", "3.", "Manfaat berupa barangan: nyatakan" },
        { "B_3_2", "", "Nilai manfaat berupa barangan" },
        { "B_4_1", "4.", "Nilai tempat kediaman (Alamat)" },
        { "B_4_2", "", "Nilai tempat kediaman" },
        { "B_5", "5.", "Bayaran balik daripada Kumpulan Wang Simpanan / Pencen yang tidak diluluskan" },
        { "B_6", "6.", "Pampasan kerana kehilangan pekerjaan" },
        { nullptr, "C", "PENCEN DAN LAIN-LAIN" },
        { "C_1", "1.", "Pencen" },
        { "C_2", "2.", "Anuiti atau Bayaran Berkala yang lain" },
        { "C_3", "", "JUMLAH" },
        { nullptr, "D", "JUMLAH POTONGAN" },
        { "D_1", "1.", "Potongan Cukai Bulanan (PCB) yang dibayar kepada LHDNM" },
        { "D_2", "2.", "Arahan Potongan CP 38" },
        { "D_3", "3.", "Zakat yang dibayar melalui potongan gaji" },
    };
    // The donations line takes number 4 and pushes the later boxes down by one: the TP1 reliefs
    // are D_5_a instead of D_4_a, and the child relief total is D_6 instead of D_5. Code that
    // fills boxes by name must therefore know which of the two layouts it fills.
    if (donations) {
        lines.insert(lines.end(), {
            { "D_4", "4.", "Derma / hadiah / sumbangan diluluskan yang dibayar melalui potongan gaji" },
            { "D_5_a", "5.(a)", "Pelepasan yang dituntut melalui Borang TP1" },
            { "D_5_b", "(b)", "Zakat selain yang dibayar melalui potongan gaji bulanan (Borang TP1)" },
            { "D_6", "6.", "Jumlah pelepasan bagi anak yang layak" },
        });
    } else {
        // These boxes keep the "D_" prefix like those of the other branch, so the one "D_" entry
        // in the form's deduction list covers either variant.
        lines.insert(lines.end(), {
            { "D_4_a", "4.(a)", "Pelepasan yang dituntut melalui Borang TP1" },
            { "D_4_b", "(b)", "Zakat selain yang dibayar melalui potongan gaji bulanan (Borang TP1)" },
            { "D_5", "5.", "Jumlah pelepasan bagi anak yang layak" },
        });
    }
    // Sections E and F and the employer's block are the same with or without donations, but must
    // be added after the branch to keep the printed order. In section E only the amounts E_1_2 and
    // E_2 are listed as deductions in the form table; E_1_1 is the fund's name. FT_4_2 has no
    // caption of its own, yet needs its entry so that LineOf finds the box.
    lines.insert(lines.end(), {
        { nullptr, "E", "CARUMAN YANG DIBAYAR OLEH PEKERJA KEPADA KUMPULAN WANG SIMPANAN / PENCEN YANG DILULUSKAN DAN PERKESO" },
        { "E_1_1", "1.", "Nama Kumpulan Wang" },
        { "E_1_2", "", "Amaun caruman yang wajib dibayar (bahagian pekerja sahaja)" },
        { "E_2", "2.", "PERKESO: Amaun caruman yang wajib dibayar (bahagian pekerja sahaja)" },
        { nullptr, "F", "JUMLAH ELAUN / PERKUISIT / PEMBERIAN / MANFAAT YANG DIKECUALIKAN CUKAI" },
        { "F_1", "", "Jumlah" },
        { nullptr, "", "MAJIKAN" },
        { "FT_1", "", "Tarikh" },
        { "FT_2", "", "Nama Pegawai" },
        { "FT_3", "", "Jawatan" },
        { "FT_4_1", "", "Nama dan Alamat Majikan" },
        { "FT_4_2", "", "" },
        { "FT_5", "", "No. Telefon Majikan" },
    });
    return lines;
}

// The EA forms of 2005 and 2008: the English and the Malay captions.
std::vector<TBorangLine> EA2008Lines(bool english)
{
    // Picks one of two string literals and hands back the pointer. Literals last as long as the
    // program, so the captions stay valid after this function returns. The Malay text comes first
    // in each call; swapping the two would put the wrong language on that line only.
    const auto t = [english](const char* malay, const char* inEnglish) { return english ? inEnglish : malay; };
    // Box names are the same in both languages; only the captions differ. The printed number is
    // independent of the box name: B_1_2_1 prints as "(b)" and B_1_3_1 as "(c)". In section F the
    // first digit is the column and the second the row, so F_4_1 and F_4_2 are the EPF
    // contributions of the two arrears rows, and the deduction entry "F_4_" covers both.
    std::vector<TBorangLine> lines {
        { "HD_1", "", t("No. Siri", "Serial No.") },
        { "HD_2", "", t("No. Majikan E", "Employer's No. E") },
        { "HD_3", "", t("No. Cukai Pendapatan Pekerja", "Employee's Income Tax No.") },
        { "HD_4", "", t("Cawangan LHDNM", "LHDNM Branch") },
        { nullptr, "A", t("BUTIRAN PEKERJA", "PARTICULARS OF EMPLOYEE") },
        { "A_1_3", "1.", t("Nama Penuh Pekerja / Pesara", "Full Name of Employee / Pensioner") },
        { "A_2", "2.", t("Jawatan", "Job Designation") },
        { "A_3", "3.", t("No. Kakitangan / No. Gaji", "Staff No. / Payroll No.") },
        { "A_4", "4.", t("No. K.P. Baru", "New I.C. No.") },
        { "A_5", "5.", t("No. K.P. Lama", "Old I.C. No.") },
        { "A_6", "6.", t("No. KWSP", "EPF No.") },
        { "A_7_a", "7.", t("Tarikh mula berkhidmat", "Date of commencement of employment") },
        { "A_7_b", "", t("Tarikh berhenti kerja", "Date of cessation of employment") },
        { nullptr, "B", t("PENDAPATAN PENGGAJIAN, MANFAAT DAN TEMPAT KEDIAMAN", "EMPLOYMENT INCOME, BENEFITS AND LIVING ACCOMMODATION") },
        { "B_1", "1.(a)", t("Gaji kasar, upah atau gaji cuti (termasuk gaji lebih masa)", "Gross salary, wages or leave pay (including overtime pay)") },
        { "B_1_2_1", "(b)", t("Bonus bagi tempoh dari", "Bonus for the period from") },
        { "B_1_2_2", "", t("hingga", "to") },
        { "B_1_2_3", "", t("Fi, komisen atau bonus", "Fees, commission or bonus") },
        { "B_1_3_1", "(c)", t("Tip kasar, perkuisit dan elaun lain: nyatakan", "Gross tips, perquisites and other allowances: specify") },
        { "B_1_3_2", "", t("Jumlah", "Amount") },
        { "B_1_4_1", "(d)", t("Cukai pendapatan yang ditanggung oleh majikan", "Income tax borne by the employer") },
        { "B_2_a_1", "2.(a)", t("Tarikh kereta disediakan", "Date the motorcar was provided") },
        { "B_2_a_2", "", t("Jenis", "Type") },
        { "B_2_a_3", "", t("Tahun dibuat", "Year made") },
        { "B_2_a_4", "", t("Model", "Model") },
        { "B_2_a_i", "(i)", t("Nilai kereta dan petrol", "Value of motorcar and petrol") },
        { "B_2_a_ii", "(ii)", t("Nilai pemandu", "Value of driver") },
        { "B_2_b", "(b)", t("Elektrik, air, telefon dan manfaat lain", "Electricity, water, telephone and other benefits") },
        { "B_2_c_i", "(c)(i)", t("Separa perabot", "Semi-furnished") },
        { "B_2_c_ii", "(ii)", t("Perabot penuh", "Fully furnished") },
        { "B_2_c_iii_1", "(iii)", t("Perabot dan kelengkapan", "Furniture and fittings") },
        { "B_2_c_iii_2", "", t("Kelengkapan dapur", "Kitchen equipment") },
        { "B_2_c_iii_3", "", t("Hiburan dan rekreasi", "Entertainment and recreation") },
        { "B_2_d", "(d)", t("Pembantu rumah dan tukang kebun", "Household servant and gardener") },
        { "B_2_e", "(e)", t("Cuti percutian", "Leave passage") },
        { "B_2_f", "(f)", t("Lain-lain", "Others") },
        { "B_3_1", "3.", t("Nilai tempat kediaman (Alamat)", "Value of living accommodation (Address)") },
        { "B_3_2", "", t("Nilai", "Value") },
        { "B_4", "4.", t("Bayaran balik daripada Kumpulan Wang yang tidak diluluskan", "Refund from an unapproved provident or pension fund") },
        { "B_5", "5.", t("Pampasan kerana kehilangan pekerjaan", "Compensation for loss of employment") },
        { nullptr, "C", t("PENCEN DAN LAIN-LAIN", "PENSIONS AND OTHERS") },
        { "C_1", "1.", t("Pencen", "Pension") },
        { "C_2", "2.", t("Anuiti atau bayaran berkala lain", "Annuities or other periodical payments") },
        { "C_3", "", t("JUMLAH", "TOTAL") },
        { nullptr, "D", t("JUMLAH POTONGAN", "TOTAL DEDUCTIONS") },
        { "D_1", "1.", t("Potongan Cukai Bulanan (PCB)", "Monthly tax deductions (PCB)") },
        { "D_2", "2.", t("Arahan Potongan CP 38", "CP 38 deductions") },
        { "D_3", "3.", t("Zakat yang dibayar melalui potongan gaji", "Zakat paid by salary deduction") },
        { nullptr, "E", t("CARUMAN KUMPULAN WANG SIMPANAN / PENCEN YANG DILULUSKAN", "CONTRIBUTIONS TO AN APPROVED PROVIDENT OR PENSION FUND") },
        { "E_1", "", t("Nama Kumpulan Wang", "Name of the fund") },
        { "E_2", "", t("Amaun caruman (bahagian pekerja sahaja)", "Contribution (employee's share only)") },
        { nullptr, "F", t("TUNGGAKAN DAN BAYARAN LAIN BAGI TAHUN-TAHUN TERDAHULU", "ARREARS AND OTHER PAYMENTS FOR PRECEDING YEARS") },
        { "F_1_1", "1.", t("Tahun dibayar", "Year paid for") },
        { "F_2_1", "", t("Jenis pendapatan", "Type of income") },
        { "F_3_1", "", t("Jumlah bayaran", "Total payment") },
        { "F_4_1", "", t("Caruman KWSP", "EPF contribution") },
        { "F_5_1", "", t("Potongan cukai berjadual", "Schedular tax deduction") },
        { "F_1_2", "2.", t("Tahun dibayar", "Year paid for") },
        { "F_2_2", "", t("Jenis pendapatan", "Type of income") },
        { "F_3_2", "", t("Jumlah bayaran", "Total payment") },
        { "F_4_2", "", t("Caruman KWSP", "EPF contribution") },
        { "F_5_2", "", t("Potongan cukai berjadual", "Schedular tax deduction") },
    };
    // The 2005 form lists the mobile phone among the furnishings.
    if (english) {
        // The null test comes first because section headings have no box name to compare. The
        // search relies on B_2_c_iii_3 being in the list above, so renaming or removing that line
        // means changing this lookup too.
        const auto after = std::find_if(lines.begin(), lines.end(), [](const TBorangLine& l) { return l.Box && QLatin1String(l.Box) == QLatin1String("B_2_c_iii_3"); });
        // The new line goes between B_2_c_iii_3 and B_2_d, keeping the furnishings together. The
        // insertion invalidates the iterator, which is not used again afterwards. The caption
        // needs no Malay text, since this branch runs for the English form only.
        lines.insert(after + 1, { "B_2_c_iii_4", "", "Mobile phone" });
    }
    // In this layout section F is taken by the arrears, so the tax-exempt total gets a section G
    // with box G_1. In the layouts from 2016 on the same total is F_1. The English form has no
    // such section, and LineOf returns null for G_1 there.
    if (!english)
        lines.insert(lines.end(), {
            { nullptr, "G", "JUMLAH ELAUN / PERKUISIT / PEMBERIAN / MANFAAT YANG DIKECUALIKAN CUKAI" },
            { "G_1", "", "Jumlah" },
        });
    // Added last so that the employer's block follows section G where there is one. FT_2 is the
    // employer's name here but the officer's name in the layouts from 2016 on, and FT_3 is the
    // address here but the officer's post there.
    lines.insert(lines.end(), {
        { nullptr, "", t("MAJIKAN", "EMPLOYER") },
        { "FT_1", "", t("Tarikh", "Date") },
        { "FT_2", "", t("Nama Majikan", "Employer's name") },
        { "FT_3", "", t("Alamat Majikan", "Employer's address") },
    });
    return lines;
}

// Builds the lines of the EC layouts of 2016 and 2021, which differ only at the end of section C.
// It works like EA2016Lines: a common beginning, one of two variants chosen by the flag, then a
// common end. Each call returns a new list, which the table in EC keeps for good.
std::vector<TBorangLine> EC2016Lines(bool donations)
{
    // The leave passage has a line of its own, B_3, which fits c_Tax_EC_BIK leaving TB.4000 out of
    // the benefits summed in one box. The formula in the caption of B_5 is printed text only;
    // nothing here adds up the boxes, so whoever fills them must supply the total.
    std::vector<TBorangLine> lines {
        { "HD_1", "", "No. Siri" },
        { "HD_2", "", "No. Majikan E" },
        { "HD_3", "", "No. Rujukan Cukai Pekerja" },
        { "HD_4", "", "Cawangan LHDNM" },
        { nullptr, "A", "BUTIRAN PEKERJA" },
        { "A_1", "1.", "Nama Penuh Pekerja" },
        { "A_2", "2.", "Jabatan" },
        { "A_3", "3.", "Jawatan" },
        { "A_4", "4.", "No. Kakitangan / No. Gaji" },
        { "A_5", "5.", "No. K.P. / Polis / Tentera / Pasport" },
        { "A_6", "6.", "No. KWSP" },
        { "A_7", "7.", "No. PERKESO" },
        { "A_8", "8.", "Bilangan anak yang layak untuk pelepasan cukai" },
        { "A_9_a", "9.(a)", "Tarikh mula berkhidmat" },
        { "A_9_b", "(b)", "Tarikh berhenti kerja" },
        { nullptr, "B", "GAJI DAN MANFAAT" },
        { "B_1_a", "1.(a)", "Gaji termasuk gaji cuti, bonus dan elaun bercukai" },
        { "B_1_b_1", "(b)", "Ganjaran bagi tempoh dari" },
        { "B_1_b_2", "", "hingga" },
        { "B_1_b_3", "", "Ganjaran" },
        { "B_2_1", "2.", "Manfaat berupa barangan: nyatakan" },
        { "B_2_2", "", "Nilai manfaat berupa barangan" },
        { "B_3", "3.", "Manfaat cuti percutian (jika ada)" },
        { "B_4_a", "4.", "Tunggakan bagi tahun-tahun terdahulu: jenis pendapatan (a)" },
        { "B_4_b", "", "jenis pendapatan (b)" },
        { "B_4_1", "", "Jumlah" },
        { "B_5", "5.", "Pendapatan bercukai ( B1 + B2 + B3 + B4 )" },
        { nullptr, "C", "JUMLAH POTONGAN" },
        { "C_1", "1.", "Potongan Cukai Bulanan (PCB)" },
        { "C_2", "2.", "Arahan Potongan CP 38" },
        { "C_3", "3.", "Zakat yang dibayar melalui potongan gaji" },
    };
    // With donations the TP1 reliefs move from C_4_a and C_4_b to C_5_a and C_5_b, and the child
    // relief total from C_5 to C_6. Both variants stay under the "C_" prefix, so the form table
    // can use the same deduction list for 2016 and 2021.
    if (donations)
        lines.insert(lines.end(), {
            { "C_4", "4.", "Derma / hadiah / sumbangan diluluskan yang dibayar melalui potongan gaji" },
            { "C_5_a", "5.(a)", "Pelepasan yang dituntut melalui Borang TP1" },
            { "C_5_b", "(b)", "Zakat selain yang dibayar melalui potongan gaji (Borang TP1)" },
            { "C_6", "6.", "Jumlah pelepasan bagi anak yang layak" },
        });
    else
        lines.insert(lines.end(), {
            { "C_4_a", "4.(a)", "Pelepasan yang dituntut melalui Borang TP1" },
            { "C_4_b", "(b)", "Zakat selain yang dibayar melalui potongan gaji (Borang TP1)" },
            { "C_5", "5.", "Jumlah pelepasan bagi anak yang layak" },
        });
    // The exempt items come in four pairs, the kind first and its amount second: E_1_1 names the
    // first item and E_1_2 holds its amount. There is room for four kinds and no line for a total.
    // They are not in the deduction lists of these layouts, unlike D_1 and D_2.
    lines.insert(lines.end(), {
        { nullptr, "D", "CARUMAN (BAHAGIAN PEKERJA SAHAJA)" },
        { "D_1", "1.", "KWSP" },
        { "D_2", "2.", "PERKESO" },
        { nullptr, "F", "ELAUN / PERKUISIT / PEMBERIAN / MANFAAT YANG DIKECUALIKAN CUKAI" },
        { "E_1_1", "1.", "Jenis" },
        { "E_1_2", "", "Amaun dikecualikan" },
        { "E_2_1", "2.", "Jenis" },
        { "E_2_2", "", "Amaun dikecualikan" },
        { "E_3_1", "3.", "Jenis" },
        { "E_3_2", "", "Amaun dikecualikan" },
        { "E_4_1", "4.", "Jenis" },
        { "E_4_2", "", "Amaun dikecualikan" },
    });
    return lines;
}

// The lines of the 2009 EC layout, a plain constant because no other layout shares them. The
// arrears boxes in section E are numbered row first, then column: E_1_4 and E_2_4 are the EPF
// contributions of the two rows. That is the reverse of section F in EA2008Lines, so no prefix can
// pick out a column and the form table names the four deduction boxes one by one. EC copies this
// list on its first call, so it must not be called before this unit's static data is set up.
const std::vector<TBorangLine> kEC2009Lines {
    { "HD_1", "", "No. Siri" },
    { "HD_2", "", "No. Majikan E" },
    { "HD_3", "", "No. Rujukan Cukai Pekerja" },
    { "HD_4", "", "Cawangan LHDNM" },
    { nullptr, "A", "BUTIRAN PEKERJA" },
    { "A_1", "1.", "Nama Penuh Pekerja" },
    { "A_2", "2.", "Jabatan" },
    { "A_3", "3.", "Jawatan" },
    { "A_4", "4.", "No. Kakitangan / No. Gaji" },
    { "A_5", "5.", "No. K.P. Baru" },
    { "A_6", "6.", "No. K.P. Lama" },
    { "A_7", "7.", "No. KWSP" },
    { "A_8_a", "8.", "Tarikh mula berkhidmat" },
    { "A_8_b", "", "Tarikh berhenti kerja" },
    { nullptr, "B", "GAJI DAN MANFAAT" },
    { "B_1_A", "1.(a)", "Gaji" },
    { "B_1_B_1", "(b)", "Ganjaran bagi tempoh dari" },
    { "B_1_B_2", "", "hingga" },
    { "B_1_B_3", "", "Ganjaran" },
    { "B_2_1", "2.", "Manfaat berupa barangan: nyatakan" },
    { "B_2_2", "", "Nilai" },
    { "B_3_1", "3.", "Manfaat cuti percutian (jika ada)" },
    { nullptr, "C", "JUMLAH POTONGAN" },
    { "C_1", "1.", "Potongan Cukai Bulanan (PCB)" },
    { "C_2", "2.", "Arahan Potongan CP 38" },
    { "C_3", "3.", "Zakat" },
    { nullptr, "D", "CARUMAN" },
    { "D_1", "1.", "Caruman KWSP (bahagian pekerja sahaja)" },
    { nullptr, "E", "TUNGGAKAN BAGI TAHUN-TAHUN TERDAHULU" },
    { "E_1_1", "1.", "Tahun dibayar" },
    { "E_1_2", "", "Jenis pendapatan" },
    { "E_1_3", "", "Jumlah bayaran" },
    { "E_1_4", "", "Caruman KWSP" },
    { "E_1_5", "", "Potongan cukai berjadual" },
    { "E_2_1", "2.", "Tahun dibayar" },
    { "E_2_2", "", "Jenis pendapatan" },
    { "E_2_3", "", "Jumlah bayaran" },
    { "E_2_4", "", "Caruman KWSP" },
    { "E_2_5", "", "Potongan cukai berjadual" },
    { nullptr, "F", "ELAUN / PERKUISIT / PEMBERIAN / MANFAAT YANG DIKECUALIKAN CUKAI" },
    { "F_1_1", "1.", "Jenis" },
    { "F_1_2", "", "Amaun dikecualikan" },
    { "F_2_1", "2.", "Jenis" },
    { "F_2_2", "", "Amaun dikecualikan" },
    { "F_3_1", "3.", "Jenis" },
    { "F_3_2", "", "Amaun dikecualikan" },
    { "F_4_1", "4.", "Jenis" },
    { "F_4_2", "", "Amaun dikecualikan" },
};

// Shared by the three Malay EA layouts; the 2005 entry carries its own English text. The spaces at
// both ends are part of the string.
constexpr const char* kEABanner = "  Penyata Gaji Pekerja SWASTA  ";
constexpr const char* kECBanner = "  Penyata Gaji Pekerja AGENSI KERAJAAN";
} // namespace

// Returns the printed EA form for a year. The table is built once, on the first call, and lives to
// the end of the program, so callers may keep the reference and must not free it. Two years with
// the same layout get the very same object, which means the form cannot tell which year was asked
// for.
const TBorangPrintedForm& TBorangPrintedForm::EA(int year)
{
    // The selection below goes by position, so a new layout must be added with its index there.
    // The last list of each entry names the deduction boxes: a name ending in an underscore stands
    // for every box that starts with it, any other for that one box. The lists belong to their
    // layout: "E_2" is the fund contribution in 2005 and 2008, but the PERKESO contribution from
    // 2016 on.
    static const TBorangPrintedForm forms[] = {
        { "(C.P. 8A - Pin. 2005)", "EA", "EAYear", false, "PRIVATE SECTOR Employee's Statement of Remuneration", false, 2005, EA2008Lines(true),
            { "D_", "E_2", "F_4_", "F_5_" } },
        { "(C.P. 8A - Pin. 2008)", "EA", "EAYear", true, kEABanner, false, 2008, EA2008Lines(false), { "D_", "E_2", "F_4_", "F_5_" } },
        { "(C.P. 8A - Pin. 2016)", "EA", "EAYear", true, kEABanner, false, 2016, EA2016Lines(false), { "D_", "E_1_2", "E_2" } },
        { "(C.P. 8A - Pin. 2021)", "EA", "EAYear", true, kEABanner, false, 2021, EA2016Lines(true), { "D_", "E_1_2", "E_2" } },
    };
    // The factory alone decides which layout a year uses, so the boundaries between layouts are
    // not repeated here and the printed form follows the same choice as the form's data. The
    // result is the year of the layout, not the year asked for.
    const int layout = TBorangEAFactory::New(year)->GetYear();
    // Whatever is not 2005, 2008 or 2016 falls through to the 2021 entry. If the factory gains a
    // newer layout, it will print with the 2021 lines until an entry and a case are added here.
    return layout == 2005 ? forms[0] : layout == 2008 ? forms[1] : layout == 2016 ? forms[2] : forms[3];
}

// The EC counterpart of EA, with the same lifetime: one table built on the first call, and
// references into it that stay valid.
const TBorangPrintedForm& TBorangPrintedForm::EC(int year)
{
    // In the 2009 entry only columns 4 and 5 of the arrears rows are deductions, the EPF
    // contribution and the schedular tax. The payment itself, E_1_3 or E_2_3, is not, so a prefix
    // such as "E_1_" would take in too much.
    static const TBorangPrintedForm forms[] = {
        { "(C.P. 8C - Pin. 2009)", "EC", "ECYear", true, kECBanner, true, 2009, kEC2009Lines, { "C_", "D_", "E_1_4", "E_1_5", "E_2_4", "E_2_5" } },
        { "(C.P. 8C - Pin. 2016)", "EC", "ECYear", true, kECBanner, true, 2016, EC2016Lines(false), { "C_", "D_" } },
        { "(C.P. 8C - Pin. 2021)", "EC", "ECYear", true, kECBanner, true, 2021, EC2016Lines(true), { "C_", "D_" } },
    };
    const int layout = TBorangECFactory::New(year)->GetYear();
    // The 2021 entry is again the fallback for a layout year not named here.
    return layout == 2009 ? forms[0] : layout == 2016 ? forms[1] : forms[2];
}


// Tells whether a box counts as a deduction in this form, by its name alone. The form's lines are
// not consulted, so a name that starts with a listed prefix passes even if the form has no such
// box. An empty name matches nothing and gives false.
bool TBorangPrintedForm::IsDeduction(const QString& box) const
{
    for (const char* d : Deductions) {
        const QLatin1String name(d);
        // The trailing underscore decides how an entry is compared. "D_" accepts "D_1" as well as
        // "d_5_a", while "E_2" accepts only that box and not "E_2_1". Dropping the underscore from
        // a prefix entry would make it match no box of its section. Case is ignored because the
        // box names themselves vary, as in B_1_a and B_1_A.
        if (name.endsWith(u'_') ? box.startsWith(name, Qt::CaseInsensitive) : box.compare(name, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

// Finds the line of a box by walking the list from the top, ignoring case like IsDeduction. The
// pointer leads into this form's own list: it is not the caller's to delete and holds only as long
// as the form and its list are unchanged.
const TBorangLine* TBorangPrintedForm::LineOf(const QString& box) const
{
    // Headings are passed over by the null test, so not even an empty box name can return one.
    for (const TBorangLine& line : Lines)
        if (line.Box && box.compare(QLatin1String(line.Box), Qt::CaseInsensitive) == 0)
            return &line;
    // A box that exists in another layout only also ends here, for example D_6 asked of the 2016
    // EA form, so callers must be ready for null.
    return nullptr;
}
