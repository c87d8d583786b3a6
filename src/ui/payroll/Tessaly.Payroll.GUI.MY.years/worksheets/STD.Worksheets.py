#!/usr/bin/env python3
"""Writes the PCB worksheet resources of one year screen package as C++.

    STD.Worksheets.py --year 2024 --out STD.Worksheets.2024.cpp

For every worksheet the year carries it writes an XSLT 1.0 style sheet
(UTF-8 with a byte-order mark, html output) and its English and Malay caption
texts (JSON objects, 7-bit ASCII), all built from the tables below; then the
package's exports: NewResourceLanguage_<Method> and NewResourceXSL_<Method>,
which name the resources, and FindResource_RCDATA, which hands out a
resource's bytes by name.

A style sheet writes each caption as an empty <span data-caption="key">: the
page's script fills them from the language object in a browser, and the
viewer fills them itself where the page is shown without scripts. The keys of
a language text are exactly the keys its style sheet names, so the English
and the Malay text of one worksheet cannot drift apart.
"""

import argparse
import json

# ---- Figure forms (decimal format "rm") ----

MINUS = "#,##0.00;-#,##0.00"       # terms and results of the formula
NET = "#,##0.00;(#,##0.00)"        # amounts, differences and sums, answers
RATE = "#,##0.000;-#,##0.000"
COUNT = "#,##0;(#,##0)"


def fmt(expr, pattern):
    return f"<xsl:value-of select=\"format-number({expr}, '{pattern}', 'rm')\"/>"


# The form of the formula's terms in the sheet being written: a leading
# minus, except in 2010 and 2011, whose sheets put every negative figure in
# parentheses.
FORMS = {"money": MINUS}


def m(el):
    return fmt(el, FORMS["money"])


def net(expr):
    return fmt(expr, NET)


def rate(el):
    return fmt(el, RATE)


def count(expr):
    return fmt(expr, COUNT)


# Widths as attributes too: the form's rich text reads those, not the style's.
TABLE = '<table width="100%" cellspacing="0" cellpadding="2">'

# A space standing alone between two instructions, which a style sheet
# would otherwise drop.
SP = "<xsl:text> </xsl:text>"


def val(el):
    return f'<xsl:value-of select="{el}"/>'


# An element that may be absent counts as 0 in a sum or difference.
def num(el):
    return f"sum({el})"


def diff(a, b):
    return f"({num(a)} - {num(b)})"


# ---- Captions ----


class Captions:
    """The captions a style sheet names, in order of first use."""

    def __init__(self, texts):
        self.texts = texts
        self.keys = []

    def __call__(self, key):
        if key not in self.texts:
            raise SystemExit(f"no caption text for {key}")
        if key not in self.keys:
            self.keys.append(key)
        return f'<span data-caption="{key}"></span>'

    def json(self, language):
        obj = {k: self.texts[k][language] for k in self.keys}
        text = json.dumps(obj, ensure_ascii=True, indent=1)
        text.encode("ascii")
        return text


# English, Malay.
COMMON_TEXTS = {
    "title": ("INLAND REVENUE BOARD MALAYSIA PCB CALCULATOR", "KALKULATOR PCB LEMBAGA HASIL DALAM NEGERI MALAYSIA"),
    "month": ("MONTH", "BULAN"),
    "year": ("YEAR", "TAHUN"),
    "currency": ("RM", "RM"),
    "total": ("AMOUNT", "JUMLAH"),
    "code": ("Code", "Kod"),
    "name": ("Name", "Nama"),
    "resident": ("Resident Status", "Status Pemastautin"),
    "married": ("Marital Status", "Status Perkahwinan"),
    "category": ("Category", "Kategori"),
    "disabled": ("Disabled Individual", "Individu Kurang Upaya"),
    "spousedisabled": ("Disabled Spouse", "Pasangan Kurang Upaya"),
    "children": ("Children (Own/Step/Adopted)", "Anak (Sendiri/Tiri/Angkat)"),
    "TC_1000": ("Below 18 years old", "Di bawah umur 18 tahun"),
    "TC_1500": ("18 years old and above, still studying", "18 tahun ke atas, masih belajar"),
    "TC_2000_2500": ("Studying at diploma level and above", "Belajar di peringkat diploma dan ke atas"),
    "TC_3000": ("Disabled child", "Anak kurang upaya"),
    "TC_3500": ("Disabled child studying at diploma level and above", "Anak kurang upaya belajar di peringkat diploma dan ke atas"),
    "residentstatus1": ("Resident", "Pemastautin"),
    "residentstatus2": ("Not", "Bukan"),
    "maritalstatus1": ("Single", "Bujang"),
    "maritalstatus2": ("Married and Spouse Working", "Berkahwin dan Pasangan Bekerja"),
    "maritalstatus3": ("Married and Spouse Not Working", "Berkahwin dan Pasangan Tidak Bekerja"),
    "maritalstatus4": ("Divorced", "Bercerai"),
    "maritalstatus5": ("Widow/Widower", "Balu/Duda"),
    "booleantrue": ("Yes", "Ya"),
    "booleanfalse": ("No", "Tidak"),
    "accum_wages": ("A. ACCUMULATED REMUNERATION OF PREVIOUS MONTH OF CURRENT YEAR (INCLUDING PREVIOUS EMPLOYER)",
                    "A. SARAAN TERKUMPUL BULAN SEBELUM DALAM TAHUN SEMASA (TERMASUK DI MAJIKAN LAMA)"),
    "accum_wages_1": ("Accumulated Remuneration, Benefit-In-Kind and Value Of Living Accomodation",
                      "Saraan Terkumpul, Manfaat Berupa Barangan dan Nilai Tempat Kediaman"),
    "accum_wages_2": ("Accumulated EPF and Other Approved Funds", "KWSP dan Kumpulan Wang Lain Yang Diluluskan Terkumpul"),
    "accum_wages_3": ("Net Accumulated Remuneration", "Saraan Bersih Terkumpul"),
    "accum_wages_4": ("Other Accumulated Deductions", "Lain-lain potongan terkumpul"),
    "mth_wages_a": ("A. CURRENT MONTH REMUNERATION", "A. SARAAN BULAN SEMASA"),
    "mth_wages_b": ("B. CURRENT MONTH REMUNERATION", "B. SARAAN BULAN SEMASA"),
    "mth_wages_1": ("Current Month Remuneration", "Saraan Bulan Semasa"),
    "mth_wages_2": ("Current Month Remuneration EPF", "KWSP Saraan Bulan Semasa"),
    "mth_wages_3": ("Total Net Current Month Remuneration", "Jumlah Saraan Bersih Bulan Semasa"),
    "mth_wages_4": ("Benefit-In-Kind (BIK)", "Manfaat Berupa Barangan (MBB)"),
    "mth_wages_5": ("Value Of Living Accomodation (VOLA)", "Nilai Tempat Kediaman (NTK)"),
    "mth_add_wages_b": ("B. ADDITIONAL CURRENT MONTH REMUNERATION", "B. SARAAN TAMBAHAN BULAN SEMASA"),
    "mth_add_wages_c": ("C. ADDITIONAL CURRENT MONTH REMUNERATION", "C. SARAAN TAMBAHAN BULAN SEMASA"),
    "mth_add_wages_1": ("Additional remuneration: bonus, arrears, commission, gratuity, incentive, leave encashment,",
                        "Saraan tambahan: bonus, tunggakan, komisen, ganjaran, insentif, pampasan cuti,"),
    "mth_add_wages_2": ("compensation for loss of employment, director's fee and other additional payments.",
                        "pampasan kehilangan pekerjaan, fi pengarah dan bayaran tambahan yang lain."),
    "mth_add_wages_3": ("(i) Total Additional Remuneration", "(i) Jumlah Saraan Tambahan"),
    "mth_add_wages_4": ("(j) EPF on Additional Remuneration", "(j) KWSP ke atas Saraan Tambahan"),
    "mth_add_wages_5": ("(k) Total Net Additional Remuneration [(i)-(j)]", "(k) Jumlah Saraan Tambahan Bersih [(i)-(j)]"),
    "mth_add_wages_5_1": ("Total Net Additional Remuneration", "Jumlah Saraan Tambahan Bersih"),
    "mth_dec_wages": ("D. CURRENT MONTH DEDUCTION", "D. POTONGAN BULAN SEMASA"),
    "mth_rebate_c": ("C. CURRENT MONTH REBATE INFORMATION", "C. MAKLUMAT REBAT BULAN SEMASA"),
    "mth_rebate_e": ("E. CURRENT MONTH REBATE INFORMATION", "E. MAKLUMAT REBAT BULAN SEMASA"),
    "mth_rebate_1": ("Zakat", "Zakat"),
    "mth_rebate_2": ("Departure levy imposed on outbound air passenger performing umrah and pilgrimage to holy places "
                     "(can be claimed twice in a lifetime)",
                     "Levi pelepasan yang dikenakan ke atas penumpang udara yang menunaikan umrah dan ziarah ke tempat suci "
                     "(boleh dituntut dua kali seumur hidup)"),
    "yr_info": ("F. ACCUMULATED DEDUCTION/REBATE/PCB OF PREVIOUS MONTH OF CURRENT YEAR (INCLUDING PREVIOUS EMPLOYER)",
                "F. MAKLUMAT POTONGAN/REBAT/PCB TERKUMPUL BULAN SEBELUM DALAM TAHUN SEMASA (TERMASUK DI MAJIKAN LAMA)"),
    "yr_info_1": ("Monthly Accumulated PCB paid", "PCB Bulanan Terkumpul yang telah dibayar"),
    "yr_info_2": ("Total accumulated Zakat/Levy", "Jumlah terkumpul Zakat/Levi"),
    "pcb_calc_show_d": ("D. PCB CALCULATION", "D. PENGIRAAN PCB"),
    "pcb_calc_show_e": ("E. PCB CALCULATION", "E. PENGIRAAN PCB"),
    "pcb_calc_show_g": ("G. PCB CALCULATION", "G. PENGIRAAN PCB"),
    "pcb_calc_hide": ("HIDE PCB CALCULATION", "SIMPUL PENGIRAAN PCB"),
    "pcb_calc_e": ("E. CALCULATION RESULT", "E. HASIL PENGIRAAN"),
    "pcb_calc_g": ("G. CALCULATION RESULT", "G. HASIL PENGIRAAN"),
    "pcb_calc_h": ("H. CALCULATION RESULT", "H. HASIL PENGIRAAN"),
    "pcb_calc_a": ("Total PCB for Month ", "Jumlah PCB Bulan "),
    "pcb_calc_b": (" Deductible (after been rounded to the nearest decimal point)",
                   " Perlu Dipotong (selepas dibundarkan kepada titik perpuluhan terdekat)"),
}

# The computation of the computerised family.
COMPUTERISED_TEXTS = {
    "pcb_calc_1": ("G.1. Net PCB Remuneration For A Year (Not Including Additional Remuneration:",
                   "G.1. PCB Ke Atas Saraan Bersih Setahun Tidak Termasuk Saraan Tambahan:"),
    "pcb_calc_1_1": ("PCB (A) = [((P-M)*R+B-(Z+X))/(n+1)]-Current month Zakat", "PCB (A) = [((P-M)*R+B-(Z+X))/(n+1)]-Zakat Bulan Semasa"),
    "pcb_calc_1_2": ("P = Total chargeable income for a year not including current additional remuneration",
                     "P = Jumlah pendapatan bercukai setahun tidak termasuk saraan tambahan semasa"),
    "pcb_calc_1_3": ("Total accumulated net remuneration paid up to the previous month, including the previous employer's;",
                     "Jumlah saraan bersih terkumpul yang telah dibayar sehingga bulan sebelum, termasuk di majikan lama;"),
    "pcb_calc_1_4": ("Total accumulated gross remuneration paid, including the previous employer's;",
                     "Jumlah saraan kasar terkumpul yang telah dibayar, termasuk di majikan lama;"),
    "pcb_calc_1_5": ("Total accumulated EPF on all remuneration, not exceding RM4,000.00 per year;",
                     "Jumlah KWSP terkumpul ke atas semua saraan, tidak melebihi RM4,000.00 setahun;"),
    "pcb_calc_1_6": ("Current month's normal remuneration;", "Saraan biasa bulan semasa;"),
    "pcb_calc_1_7": ("EPF on the current month's remuneration, not exceding RM4,000.00 per year;",
                     "KWSP ke atas saraan bulan semasa, tidak melebihi RM4,000.00 setahun;"),
    "pcb_calc_1_8": ("Estimated remuneration as per", "Anggaran saraan seperti"),
    "pcb_calc_1_8_1": ("for the following month;", "untuk bulan berikutnya;"),
    "pcb_calc_1_9": ("Estimated EPF for each remaining month: [[RM4,000 (limited) -", "Anggaran KWSP bagi setiap baki bulan: [[RM4,000 (terhad) -"),
    "pcb_calc_1_9_1": ("] /", "] /"),
    "pcb_calc_1_9_2": ("] or", "] atau"),
    "pcb_calc_1_9_3": (", whichever is lower;", ", yang mana lebih rendah;"),
    "pcb_calc_1_10": ("Current month gross additional remuneration;", "Saraan tambahan kasar bulan semasa;"),
    "pcb_calc_1_11": ("EPF on the current month's additional remuneration, not exceding RM4,000.00 per year;",
                      "KWSP ke atas saraan tambahan bulan semasa, tidak melebihi RM4,000.00 setahun;"),
    "pcb_calc_1_12": ("Remaining working month in a year;", "Baki bulan bekerja dalam setahun;"),
    "pcb_calc_1_13": ("Remaining working month in a year including current month;", "Baki bulan bekerja dalam setahun termasuk bulan semasa;"),
    "pcb_calc_1_14": ("Deduction for individual;", "Potongan individu;"),
    "pcb_calc_1_15": ("Deduction for spouse;", "Potongan pasangan;"),
    "pcb_calc_1_26": ("Deduction for disable individual;", "Potongan individu kurang upaya;"),
    "pcb_calc_1_27": ("Deduction for disable spouse;", "Potongan pasangan kurang upaya;"),
    "pcb_calc_1_16": ("Child deduction;", "Potongan anak;"),
    "pcb_calc_1_17": ("Other accumulated deduction allowed including of previous employer, (if any);",
                      "Lain-lain potongan terkumpul yang dibenarkan termasuk di majikan lama, (jika ada);"),
    "pcb_calc_1_18": ("Other current month deduction allowed (including disabled individual/spouse deduction, if any);",
                      "Lain-lain potongan bulan semasa yang dibenarkan (termasuk potongan individu/pasangan kurang upaya, jika ada);"),
    "pcb_calc_1_19": ("Amount of first chargeable income for every range of chargeable income a year;",
                      "Amaun pertama pendapatan bercukai bagi setiap banjaran pendapatan bercukai setahun;"),
    "pcb_calc_1_20": ("Percentage of tax rates;", "Peratus kadar cukai;"),
    "pcb_calc_1_21": ("Tax amount on M less tax rebate for individual and spouse (if qualified);",
                      "Amaun cukai ke atas M selepas tolak rebat individu dan pasangan (jika layak);"),
    "pcb_calc_1_22": ("Accumulated zakat paid not including current month's zakat;", "Zakat terkumpul yang telah dibayar tidak termasuk zakat bulan semasa;"),
    "pcb_calc_1_23": ("Accumulated PCB paid in previous months, including the previous employment's and the PCB on additional remuneration;",
                      "PCB terkumpul yang telah dibayar pada bulan sebelum, termasuk di penggajian lama dan PCB ke atas saraan tambahan;"),
    "pcb_calc_1_24": ("Current Month PCB", "PCB Bulan Semasa"),
    "pcb_calc_1_25": ("Net PCB /PCB(A) = Current Month PCB ", "PCB Bersih /PCB(A) = PCB Bulan Semasa "),
    "pcb_calc_2": ("G.2. PCB For A Year:", "G.2. PCB Setahun:"),
    "pcb_calc_2_1": ("Current Month PCB", "PCB Bulan Semasa"),
    "pcb_calc_2_2": ("Estimated EPF for each remaining month: [[RM4,000 (limited) -", "Anggaran KWSP bagi setiap baki bulan: [[RM4,000 (terhad) -"),
    "pcb_calc_3": ("G.3. Tax For The Year:", "G.3. Cukai Setahun:"),
    "pcb_calc_3_1": ("Total taxable income for a year including addtional remuneration for a year",
                     "Jumlah pendapatan bercukai setahun termasuk saraan tambahan setahun"),
    "pcb_calc_4": ("G.4. Additional Remuneration PCB:", "G.4. PCB Saraan Tambahan:"),
    "pcb_calc_4_1": ("Accumulated zakat paid", "Zakat terkumpul yang telah dibayar"),
    "pcb_calc_5": ("G.5. Current Month PCB Deduction:", "G.5. Potongan PCB Bulan Semasa:"),
    "pcb_calc_7": ("G.6. TOTAL PCB DEDUCTIBLE:", "G.6. JUMLAH PCB PERLU DIPOTONG:"),
    "pcb_calc_7_1": ("PCB = PCB (D) + PCB Adjustment", "PCB = PCB (D) + Pelarasan PCB"),
    "pcb_calc_6": ("D.1. PCB DEDUCTION", "D.1. PCB PERLU DIPOTONG"),
    "pcb_calc_6_1": ("PCB", "PCB"),
    "pcb_calc_6_2": ("(Monthly Remuneration + Total Additional Remuneration)", "(Saraan Bulanan + Jumlah Saraan Tambahan)"),
}

# What the flat-rate worksheets say differently from the computerised one.
FLAT_TEXTS = {
    "rep": {
        "pcb_calc_1_1": ("PCB (A) = [((PR-T)-(Z+X))/(n+1)]-Current month Zakat", "PCB (A) = [((PR-T)-(Z+X))/(n+1)]-Zakat Bulan Semasa"),
        "pcb_calc_1_21": ("Individual or spouse rebate (if applicate);", "Rebat individu atau pasangan (jika berkenaan);"),
        "yr_info_2": ("Total accumulated Zakat/Levy paid", "Jumlah terkumpul Zakat/Levi yang telah dibayar"),
    },
    "kw": {
        "pcb_calc_1_1": ("PCB (A) = [((PR-T)-(Z+X))/(n+1)]-Current month Zakat", "PCB (A) = [((PR-T)-(Z+X))/(n+1)]-Zakat Bulan Semasa"),
        "pcb_calc_1_21": ("Individual or spouse rebate (if any);", "Rebat individu atau pasangan (jika ada);"),
        "yr_info_2": ("Total accumulated Zakat/Levy paid", "Jumlah terkumpul Zakat/Levi yang telah dibayar"),
    },
    "csuite": {
        "pcb_calc_1_1": ("PCB (A) = [((PR)-(Z+X))/(n+1)]-Current month Zakat", "PCB (A) = [((PR)-(Z+X))/(n+1)]-Zakat Bulan Semasa"),
        "pcb_calc_1_21": ("Accumulated zakat paid not including current month's zakat;", "Zakat terkumpul yang telah dibayar tidak termasuk zakat bulan semasa;"),
        "pcb_calc_1_22": ("Accumulated PCB paid in previous months, including the previous employment's and the PCB on additional remuneration;",
                          "PCB terkumpul yang telah dibayar pada bulan sebelum, termasuk di penggajian lama dan PCB ke atas saraan tambahan;"),
        "pcb_calc_1_23": ("Current Month PCB", "PCB Bulan Semasa"),
        "pcb_calc_1_24": ("Net PCB /PCB(A) = Current Month PCB ", "PCB Bersih /PCB(A) = PCB Bulan Semasa "),
        "yr_info_2": ("Total accumulated Zakat/Levy paid", "Jumlah terkumpul Zakat/Levi yang telah dibayar"),
    },
}

SCHEDULE_TEXTS = {
    "children": ("Children (Own/Step/Adopted)", "Anak (Sendiri/Tiri/Angkat)"),
    "yr_info": ("D. ACCUMULATED PCB OF PREVIOUS MONTH OF CURRENT YEAR (INCLUDING PREVIOUS EMPLOYER)",
                "D. MAKLUMAT PCB TERKUMPUL BULAN SEBELUM DALAM TAHUN SEMASA (TERMASUK DI MAJIKAN LAMA)"),
    "mth_wages_1": ("Y1", "Y1"),
    "mth_wages_3": ("Net Current Month Remuneration", "Saraan Bersih Bulan Semasa"),
    "pcb_calc_1": ("F.1. PCB on net normal remuneration for a year (not including current month's additional remuneration):",
                   "F.1. PCB ke atas saraan biasa bersih setahun (tidak termasuk saraan tambahan bulan semasa):"),
    "pcb_calc_1_1": ("Net normal remuneration", "Saraan biasa bersih"),
    "pcb_calc_1_2": ("Current month PCB (refer to Schedule of Monthly Tax Deductions)", "PCB bulan semasa (rujuk Jadual Potongan Cukai Bulanan)"),
    "pcb_calc_1_3": ("Net PCB = Current month PCB - zakat for current month", "PCB Bersih = PCB bulan semasa - zakat bulan semasa"),
    "pcb_calc_2": ("F.2. PCB For A Year:", "F.2. PCB Setahun:"),
    "pcb_calc_2_1": ("Current Month PCB", "PCB Bulan Semasa"),
    "pcb_calc_3": ("F.3. Tax For A Year:", "F.3. Cukai Setahun:"),
    "pcb_calc_3_1": ("Total taxable income for a year including addtional remuneration for a year",
                     "Jumlah pendapatan bercukai setahun termasuk saraan tambahan setahun"),
    "pcb_calc_3_2": ("Monthly gross normal remuneration;", "Saraan biasa kasar bulanan;"),
    "pcb_calc_3_3": ("EPF on the monthly normal remuneration, not exceding RM4,000.00 per year;",
                     "KWSP ke atas saraan biasa bulanan, tidak melebihi RM4,000.00 setahun;"),
    "pcb_calc_3_4": ("Additional remuneration paid earlier in the current year;", "Saraan tambahan yang telah dibayar lebih awal dalam tahun semasa;"),
    "pcb_calc_3_5": ("EPF on the additional remuneration paid earlier, not exceding RM4,000.00 per year;",
                     "KWSP ke atas saraan tambahan yang telah dibayar lebih awal, tidak melebihi RM4,000.00 setahun;"),
    "pcb_calc_3_6": ("Current month gross additional remuneration;", "Saraan tambahan kasar bulan semasa;"),
    "pcb_calc_3_7": ("EPF on the current month's additional remuneration, not exceding RM4,000.00 per year;",
                     "KWSP ke atas saraan tambahan bulan semasa, tidak melebihi RM4,000.00 setahun;"),
    "pcb_calc_3_8": ("Deduction for individual;", "Potongan individu;"),
    "pcb_calc_3_9": ("Deduction for spouse;", "Potongan pasangan;"),
    "pcb_calc_3_10": ("Child deduction;", "Potongan anak;"),
    "pcb_calc_4": ("F.4. Additional Remuneration PCB:", "F.4. PCB Saraan Tambahan:"),
    "pcb_calc_4_1": ("Accumulated zakat paid", "Zakat terkumpul yang telah dibayar"),
    "pcb_calc_5": ("F.5. Current month PCB Deduction:", "F.5. Potongan PCB Bulan Semasa:"),
    "pcb_calc_6": ("F.6. TOTAL PCB DEDUCTIBLE:", "F.6. PCB PERLU DIPOTONG:"),
    "pcb_calc_6_1": ("PCB = PCB (D) + PCB Adjustment", "PCB = PCB (D) + Pelarasan PCB"),
}

# ---- Relief lines ----
#
# A year's relief lines, in worksheet order: the relief code, its label in
# each year that has the line (None: the line stands without a label), and
# the English and Malay texts; a line of two text lines gives both. The keys
# come from the label: "mth_dec_wages_<n>" in section D and
# "accum_wages_<n + 4>" in section F, "_1", "_2", ... for the letters a, b,
# ...; an unlabelled line takes the key of the line above with "_1", "_2".
# The totals take the number after the last label.

RELIEFS_2024 = [
    ("1000", "1)", "Medical expenses for own parents certified by medical practitioner",
     "Perbelanjaan rawatan perubatan ibu bapa sendiri yang disahkan oleh pengamal perubatan"),
    ("1003", "1a)", "Full medical examination for own parents", "Pemeriksaan perubatan penuh ibu bapa sendiri"),
    ("1500", "2)", "Basic supporting equipment for disabled self, spouse, child or parent",
     "Peralatan sokongan asas untuk diri, pasangan, anak atau ibu bapa yang kurang upaya"),
    ("2000", "3)", "Education fees", "Yuran pendidikan"),
    ("2001", "3a)", "Self improvement course", "Kursus peningkatan diri"),
    ("2500", "4)", "Medical expenses on serious diseases for self, spouse or child",
     "Perbelanjaan perubatan penyakit serius untuk diri, pasangan atau anak"),
    ("3001", "4a)", "Vaccination expenses for self, spouse or child", "Perbelanjaan vaksinasi untuk diri, pasangan atau anak"),
    ("3000", "4b)", "Complete medical examination for self, spouse or child", "Pemeriksaan perubatan penuh untuk diri, pasangan atau anak"),
    ("3002", "4c)", "Intervention expenditure for children learning disabilities", "Perbelanjaan intervensi untuk anak kurang upaya pembelajaran"),
    ("3003", "4d)", "Dental inspection and treatment expenses for self, spouse or child",
     "Perbelanjaan pemeriksaan dan rawatan pergigian untuk diri, pasangan atau anak"),
    ("8500", "5)", "Lifestyle (readings, computer/smartphone, subscription of broadband internet and self-enrichment course)",
     "Gaya hidup (bahan bacaan, komputer/telefon pintar, langganan jalur lebar internet dan kursus peningkatan diri)"),
    ("5000", "6)",
     "Sport (sport equipment, rental or registration fee to sport facilities, registration fee for sport competition and gynasium "
     "membership fees or sports training)",
     "Sukan (peralatan sukan, sewa atau fi pendaftaran kemudahan sukan, fi pendaftaran pertandingan sukan dan fi keahlian gimnasium "
     "atau latihan sukan)"),
    ("9000", "7)", "Purchase of breastfeeding equipment (deduction is allowed once every 2 years for women tax payer only)",
     "Pembelian peralatan penyusuan ibu (potongan dibenarkan sekali setiap 2 tahun untuk pembayar cukai wanita sahaja)"),
    ("9500", "8)", "Fees paid to child care centres and kindergartens", "Yuran taman asuhan kanak-kanak dan tadika"),
    ("4500", "9)", "Net deposit in Skim Simpanan Pendidikan Nasional (SSPN)", "Simpanan bersih dalam Skim Simpanan Pendidikan Nasional (SSPN)"),
    ("5500", "10)", "Payment of alimony to former wife", "Bayaran alimoni kepada bekas isteri"),
    ("6000", "11a)", "Life insurance premium", "Premium insurans nyawa"),
    ("6002", "11b)", "Voluntary EPF", "KWSP sukarela"),
    ("6300", "12)", "Deferred annuity premium or contribution to Private Retirement Scheme",
     "Premium anuiti tertangguh atau caruman Skim Persaraan Swasta"),
    ("6500", "13)", "Education and medical insurance premium", "Premium insurans pendidikan dan perubatan"),
    ("8000", "14)", "SOCSO Contribution", "Caruman PERKESO"),
    ("9700", "15)", "Electric Vehicles", "Kenderaan Elektrik"),
]

# 2020, 2021, 2022: the label of each year ("-": no line that year).
RELIEFS_2020_2022 = [
    ("1000", ("1)", "1)", "1)"), "Medical expenses for own parents certified by medical practitioner",
     "Perbelanjaan perubatan ibu bapa ke atas penyakit yang disahkan oleh pengamal perubatan"),
    ("1001", (None, None, "-"), "Parental care (Father)", "Penjagaan bapa"),
    ("1002", (None, None, "-"), "Parental care (Mother)", "Penjagaan ibu"),
    ("1500", ("2)", "2)", "2)"), "Basic supporting equipment for disabled self, spouse, child or parent",
     "Peralatan sokongan asas untuk kegunaan sendiri, suami/isteri, anak atau ibu bapa yang kurang upaya"),
    ("2000", ("3)", "3)", "3)"), "Education fees", "Yuran pendidikan (sendiri)"),
    ("2001", ("-", "3a)", "3a)"), "Self improvement course", "Kursus Kemajuan Diri"),
    ("2500", ("4)", "4)", "4)"), "Medical expenses on serious diseases for self, spouse or child",
     "Perbelanjaan perubatan bagi penyakit yang sukar diubati atas diri sendiri, suami / isteri atau anak"),
    ("3000", ("5)", "5)", "5)"), "Complete medical examination for self, spouse or child",
     "Pemeriksaan perubatan penuh atas diri sendiri, suami / isteri atau anak"),
    ("3001", ("-", "6)", "6)"), "Vaccination expenses for self, spouse or child", "Perbelanjaan vaksin atas diri sendiri, suami / isteri atau anak"),
    ("4500", ("6)", "7)", "7)"), "Net deposit in Skim Simpanan Pendidikan Nasional (SSPN)",
     "Tabungan bersih dalam Skim Simpanan Pendidikan Nasional (SSPN)"),
    ("5500", ("7)", "8)", "8)"), "Payment of alimony to former wife", "Bayaran alimoni kepada bekas isteri"),
    ("6001", ("8a)", "9a)", "9a)"), "Life insurance premium for retired civil servant", "Premium insurans nyawa bagi penjawat awam berpencen"),
    ("6000", ("8b)", "9b)", "9b)"), "Life insurance premium for other than retired civil servant",
     "Premium insurans nyawa bagi selain penjawat awam berpencen"),
    ("6500", ("9)", "10)", "10)"), "Education and medical insurance premium", "Premium insurans pendidikan dan perubatan"),
    ("6300", ("10)", "11)", "11)"), "Deferred annuity premium or contribution to Private Retirement Scheme",
     "Premium anuiti tertangguh atau Caruman kepada Skim Persaraan Swasta"),
    ("8000", ("11)", "12)", "12)"), "SOCSO Contribution", "Caruman Pertubuhan Keselamatan Social (Perkeso)"),
    ("8500", ("12)", "13)", "13)"),
     "Lifestyle (readings, computer/smartphone, sport equipment/gymnasium membership and subscription of broadband internet)",
     "Gaya hidup (bahan bacaan, komputer/telefon pintar, alat sukan/keahlian gimnasium dan langganan internet)"),
    ("5000", ("-", "13a)", "13a)"),
     "Sport (sport equipment, rental or registration fee to sport facilities and registration fee for sport competition)",
     "Sukan (alat sukan, sewaan atau yuran pendaftaran untuk kemudahan sukan dan yuran pendaftaran untuk pertandiangan sukan)"),
    ("4000", ("-", "-", "13b)"), "Purchase of personal computer, smartphone and tablet", "Pembelian komputer peribadi, telefon pintar dan tablet"),
    ("9000", ("13)", "14)", "14)"), "Purchase of breastfeeding equipment (deduction is allowed once every 2 years for women tax payer only)",
     "Pembelian peralatan penyusuan ibu (potongan dibenarkan sekali setiap 2 tahun untuk pembayar cukai wanita sahaja)"),
    ("9500", ("14)", "15)", "15)"), "Fees paid to child care centres and kindergartens", "Yuran pusat asuhan dan pra-sekolah berdaftar"),
    ("9600", ("-", "16)", "16)"), "Domestic Tourism", "Pelancongan Domestik"),
    ("9700", ("-", "-", "17)"), "Electric Vehicles", "Kenderaan Elektrik"),
]

# 2010, 2011, 2012: the same fifteen lines; the life insurance and the
# deferred annuity read differently before 2012.
RELIEFS_2010_2012 = [
    ("1000", "1)", "Medical expenses for own parents certified by medical practitioner",
     "Perbelanjaan perubatan ibu bapa ke atas penyakit yang disahkan oleh pengamal perubatan"),
    ("1500", "2)", "Basic supporting equipment for disabled self, spouse, child or parent",
     "Peralatan sokongan asas untuk kegunaan sendiri, suami/isteri, anak atau ibu bapa yang kurang upaya"),
    ("2000", "3)", "Education fees", "Yuran pendidikan (sendiri)"),
    ("2500", "4)", "Medical expenses on serious diseases for self, spouse or child",
     "Perbelanjaan perubatan bagi penyakit yang sukar diubati atas diri sendiri, suami / isteri atau anak"),
    ("3000", "5)", "Complete medical examination for self, spouse or child", "Pemeriksaan perubatan penuh atas diri sendiri, suami / isteri atau anak"),
    ("3500", "6)", "Purchase of books/magazines/journals/similar publications (except newspaper and banned reading material) for self, spouse or child",
     "Pembelian buku/majalah/jurnal/penerbitan untuk diri sendiri, suami / isteri atau anak"),
    ("4000", "7)", "Purchase of personal computer for individual",
     "Pembelian komputer peribadi untuk individu (potongan dibenarkan sekali dalam setiap 3 tahun)"),
    ("4500", "8)", "Net deposit in Skim Simpanan Pendidikan Nasional (SSPN)", "Tabungan bersih dalam Skim Simpanan Pendidikan Nasional (SSPN)"),
    ("5000", "9)", "Purchase of sports equipment for any sport activity as defined under the Sports Development Act 1997",
     "Pembelian peralatan sukan untuk aktiviti sukan mengikut Akta Pembangunan Sukan 1997"),
    ("5500", "10)", "Payment of alimony to former wife", "Bayaran alimoni kepada bekas isteri"),
    ("6000", "11)", "Life insurance premium", "Premium insurans nyawa"),
    ("6500", "12)", "Education and medical insurance premium", "Premium insurans pendidikan dan perubatan"),
    ("6300", "13)", "Deferred annuity premium or contribution to Private Retirement Scheme",
     "Premium anuiti tertangguh atau Caruman kepada Skim Persaraan Swasta"),
    ("7500", "14)", "Subscription Fee of Internet Broadband", "Yuran langganan perkhidmatan internet jalur lebar"),
    ("7000", "15)", "Interest on Housing Loan", "Faedah pinjaman perumahan"),
]
RELIEFS_2010_2011_TEXTS = {
    "6000": (("i.  Life insurance premium; and", "i.  Premium insurans nyawa; dan"),
             ("ii. any excess from the deferred annuity premium which is exceeding RM1,000",
              "ii. Apa-apa lebihan daripada premium anuiti tertangguh yang melebihi RM1,000")),
    "6300": (("Deferred annuity premium (any excess from the deferred annuity premium which is exceeding RM1,000 can be claimed and "
              "considered together with the amount of life insurance premiums)",
              "Premium anuiti tertangguh apa-apa lebihan daripada premium anuiti tertangguh yang melebihi RM1,000 boleh dituntut dan "
              "diambil kira bersama-sama jumlah premium insurans nyawa)"),),
}


# 2013 to 2019 and 2023: the lines are the reliefs of the year's calculator
# (TPayrollCalculatorYear: the same codes in the same order, which the
# worksheet test holds together), with the texts of the nearest year that words them: 2012's up to
# 2016, 2020's for 2017 to 2019, 2024's for 2023.
RELIEF_TEXTS = {
    **{code: (en, ms) for code, _, en, ms in RELIEFS_2010_2012},
    **{code: (en, ms) for code, _, en, ms in RELIEFS_2020_2022 if code in ("1001", "1002", "8000")},
}
# Beside the retired civil servants' line the life insurance line names the
# others.
LIFE_INSURANCE_OTHERS = next((en, ms) for code, _, en, ms in RELIEFS_2020_2022 if code == "6000")
RELIEF_TEXTS_2017 = {
    **{code: (en, ms) for code, _, en, ms in RELIEFS_2010_2012 if code in ("6000", "7000")},
    **{code: (en, ms) for code, _, en, ms in RELIEFS_2020_2022 if code != "6000"},
}
RELIEF_TEXTS_2023 = {
    **{code: (en, ms) for code, _, en, ms in RELIEFS_2020_2022 if code == "6001"},
    **{code: (en, ms) for code, _, en, ms in RELIEFS_2024},
}

# The label of each year ("-": no line that year).
RELIEFS_2013_2016 = [
    ("1000", ("1)", "1)", "1)", "1)")),
    ("1001", ("-", "-", "-", None)),
    ("1002", ("-", "-", "-", None)),
    ("1500", ("2)", "2)", "2)", "2)")),
    ("2000", ("3)", "3)", "3)", "3)")),
    ("2500", ("4)", "4)", "4)", "4)")),
    ("3000", ("5)", "5)", "5)", "5)")),
    ("3500", ("6)", "6)", "6)", "6)")),
    ("4000", ("7)", "7)", "7)", "7)")),
    ("4500", ("8)", "8)", "8)", "8)")),
    ("5000", ("9)", "9)", "9)", "9)")),
    ("5500", ("10)", "10)", "10)", "10)")),
    ("6000", ("11)", "11)", "11)", "11)")),
    ("6300", ("12)", "12)", "12)", "12)")),
    ("6500", ("13)", "13)", "13)", "13)")),
    ("7000", ("14)", "14)", "14)", "14)")),
    ("8000", ("-", "-", "-", "15)")),
]
RELIEFS_2017_2019 = [
    ("1000", ("1)", "1)", "1)")),
    ("1001", (None, None, None)),
    ("1002", (None, None, None)),
    ("1500", ("2)", "2)", "2)")),
    ("2000", ("3)", "3)", "3)")),
    ("2500", ("4)", "4)", "4)")),
    ("3000", ("5)", "5)", "5)")),
    ("4500", ("6)", "6)", "6)")),
    ("5500", ("7)", "7)", "7)")),
    ("6001", ("-", "-", "8a)")),
    ("6000", ("8)", "8)", "8b)")),
    ("6300", ("9)", "9)", "9)")),
    ("6500", ("10)", "10)", "10)")),
    ("7000", ("11)", "11)", "-")),
    ("8000", ("12)", "12)", "11)")),
    ("8500", ("13)", "13)", "12)")),
    ("9000", ("14)", "14)", "13)")),
    ("9500", ("15)", "15)", "14)")),
]
RELIEFS_2023 = [
    ("1000", ("1)",)),
    ("1500", ("2)",)),
    ("2000", ("3)",)),
    ("2001", ("3a)",)),
    ("2500", ("4)",)),
    ("3000", ("4a)",)),
    ("3001", ("4b)",)),
    ("3002", ("4c)",)),
    ("4500", ("5)",)),
    ("5500", ("6)",)),
    ("6000", ("7a)",)),
    ("6001", ("7b)",)),
    ("6002", ("7c)",)),
    ("6300", ("8)",)),
    ("6500", ("9)",)),
    ("8000", ("10)",)),
    ("8500", ("11)",)),
    ("5000", ("12)",)),
    ("9000", ("13)",)),
    ("9500", ("14)",)),
    ("9700", ("15)",)),
]
RELIEFS_BY_LABELS = [
    (2013, 2016, RELIEFS_2013_2016, RELIEF_TEXTS),
    (2017, 2019, RELIEFS_2017_2019, RELIEF_TEXTS_2017),
    (2023, 2023, RELIEFS_2023, RELIEF_TEXTS_2023),
]


def relief_rows(year):
    """(code, label, [(English, Malay), ...]) in worksheet order, and the
    label number after which a label is followed by one space only."""
    if 2020 <= year <= 2022:
        rows = []
        for code, labels, en, ms in RELIEFS_2020_2022:
            label = labels[year - 2020]
            if label == "-":
                continue
            if code == "1000" and year <= 2021:
                en, ms = en + "; or", ms + "; atau"
            rows.append((code, label, [(en, ms)]))
        return rows, (6 if year == 2020 else 7)
    if 2010 <= year <= 2012:
        rows = []
        for code, label, en, ms in RELIEFS_2010_2012:
            texts = [(en, ms)]
            if year <= 2011 and code in RELIEFS_2010_2011_TEXTS:
                texts = list(RELIEFS_2010_2011_TEXTS[code])
            rows.append((code, label, texts))
        return rows, 9
    for first, last, table, texts in RELIEFS_BY_LABELS:
        if first <= year <= last:
            rows = []
            for code, labels in table:
                label = labels[year - first]
                if label == "-":
                    continue
                en, ms = texts[code]
                present = [c for c, ls in table if ls[year - first] != "-"]
                if code == "1000" and "1001" in present:
                    en, ms = en + "; or", ms + "; atau"
                if code == "6000" and "6001" in present:
                    en, ms = LIFE_INSURANCE_OTHERS
                rows.append((code, label, [(en, ms)]))
            return rows, 9
    return [(code, label, [(en, ms)]) for code, label, en, ms in RELIEFS_2024], 0


def label_number(label):
    digits = "".join(ch for ch in label if ch.isdigit())
    letters = "".join(ch for ch in label if ch.isalpha())
    return int(digits), letters


def reliefs_of(year):
    """The relief lines of the year's worksheets: (code, [(key in D, key in
    F, English, Malay), ...]) in order, and the keys of the two totals."""
    rows, two_spaces_to = relief_rows(year)
    lines = []
    last_d = last_f = ""
    unlabelled = 0
    last_number = 0
    for code, label, texts in rows:
        if label is None:
            unlabelled += 1
            base_d, base_f = last_d + f"_{unlabelled}", last_f + f"_{unlabelled}"
            prefix = ""
        else:
            unlabelled = 0
            number, letters = label_number(label)
            last_number = number
            suffix = f"_{ord(letters) - ord('a') + 1}" if letters else ""
            base_d, base_f = f"mth_dec_wages_{number}{suffix}", f"accum_wages_{number + 4}{suffix}"
            last_d, last_f = base_d, base_f
            spaces = "  " if number <= two_spaces_to and label != "3a)" else " "
            prefix = label + spaces
        captions = []
        for k, (en, ms) in enumerate(texts):
            if len(texts) == 1:
                dkey, fkey = base_d, base_f
            else:
                dkey, fkey = f"{base_d}_{k + 1}", f"{base_f}_{k + 1}"
            captions.append((dkey, fkey, (prefix if k == 0 else "") + en, (prefix if k == 0 else "") + ms))
        lines.append((code, captions))
    totals = (f"mth_dec_wages_{last_number + 1}", f"accum_wages_{last_number + 5}")
    return lines, totals


# ---- The page ----

HEAD = """<?xml version="1.0" encoding="UTF-8"?>
<xsl:stylesheet version="1.0" xmlns:xsl="http://www.w3.org/1999/XSL/Transform">
<xsl:output method="html" encoding="UTF-8" indent="no"/>
<xsl:decimal-format name="rm" decimal-separator="." grouping-separator=","/>
<xsl:template match="/std">
<html><head><title>:title</title>
<style type="text/css">
body { font-family: sans-serif; font-size: 9pt; }
table { width: 100%; border-collapse: collapse; margin-bottom: 6px; }
th { background-color: #1f4e79; color: #ffffff; text-align: left; padding: 3px; }
td { padding: 2px 3px; border-bottom: 1px solid #d9d9d9; }
td.amt, th.amt { text-align: right; width: 110px; }
td.answer { text-align: right; width: 110px; background-color: #fff2a8; font-weight: bold; }
td.note { font-style: italic; }
td.formula { font-family: monospace; }
</style>
<script type="text/javascript">
var lang = <xsl:value-of select="language"/>;
document.onkeydown = function (e) { e = e || window.event; if (e.keyCode == 116) { e.preventDefault(); return false; } };
document.oncontextmenu = function () { return false; };
function fold() { var d = document.getElementById('pcb_calc'); d.style.display = d.style.display == 'none' ? '' : 'none'; return false; }
window.onload = function () {
  var s = document.querySelectorAll('[data-caption]');
  for (var i = 0; i &lt; s.length; i++) { var k = s[i].getAttribute('data-caption'); if (k in lang) s[i].textContent = lang[k]; }
};
</script>
</head><body>
"""

TAIL = """</body></html>
</xsl:template>
</xsl:stylesheet>
"""


class Page:
    def __init__(self, cap):
        self.cap = cap
        self.out = []

    def w(self, text):
        self.out.append(text)

    def section(self, key, item_column=True):
        c = self.cap
        cur = f"({c('currency')})"
        self.w(TABLE)
        if item_column:
            self.w(f'<tr><th>{c(key)}</th><th class="amt" width="120">{cur}</th><th class="amt" width="120">{c("total")} {cur}</th></tr>')
        else:
            self.w(f'<tr><th>{c(key)}</th><th class="amt" width="120">{c("total")} {cur}</th></tr>')

    def end(self):
        self.w("</table>")

    def line(self, text, item="", total=""):
        self.w(f'<tr><td>{text}</td><td class="amt" width="120">{item}</td><td class="amt" width="120">{total}</td></tr>')

    def line1(self, text, total="", answer=False):
        cls = "answer" if answer else "amt"
        self.w(f'<tr><td>{text}</td><td class="{cls}" width="120">{total}</td></tr>')

    def formula(self, text, total="", answer=False):
        cls = "answer" if answer else "amt"
        self.w(f'<tr><td class="formula">{text}</td><td class="{cls}" width="120">{total}</td></tr>')


def frame(p, computerised, non_resident_form, short=False):
    """The heading and personal rows. The short sheet of 2009 has no code and
    name rows and no children table: its residents show the number of
    children instead."""
    c = p.cap
    p.w(TABLE)
    p.w(f'<tr><th>{c("title")}</th><th class="amt" width="240">{c("month")}{SP}{val("stdmonth")} | {c("year")}{SP}{val("stdyear")}</th></tr>')
    p.w("</table>" + TABLE)
    if not short:
        p.w('<xsl:if test="string(code) != \'\'">')
        p.w(f'<tr><td width="220">{c("code")}</td><td>{val("code")}</td></tr><tr><td>{c("name")}</td><td>{val("name")}</td></tr>')
        p.w("</xsl:if>")
    if computerised:
        p.w(f'<tr><td width="220">{c("resident")}</td><td><xsl:choose><xsl:when test="resident = \'true\'">{c("residentstatus1")}</xsl:when>'
            f'<xsl:otherwise>{c("residentstatus2")}</xsl:otherwise></xsl:choose></td></tr>')
    else:
        p.w(f'<tr><td width="220">{c("resident")}</td><td>{c("residentstatus1")}</td></tr>')
    resident_rows = []
    resident_rows.append(
        f'<tr><td>{c("married")}</td><td><xsl:choose>'
        f'<xsl:when test="maritalstatus = \'S\'">{c("maritalstatus1")}</xsl:when>'
        f'<xsl:when test="maritalstatus = \'M\' and spouseworking = \'true\'">{c("maritalstatus2")}</xsl:when>'
        f'<xsl:when test="maritalstatus = \'M\' and spouseworking = \'false\'">{c("maritalstatus3")}</xsl:when>'
        f'<xsl:when test="maritalstatus = \'D\'">{c("maritalstatus4")}</xsl:when>'
        f'<xsl:when test="maritalstatus = \'W\'">{c("maritalstatus5")}</xsl:when>'
        f'</xsl:choose></td></tr>')
    if computerised:
        for key, el in (("disabled", "disabled"), ("spousedisabled", "spousedisabled")):
            resident_rows.append(f'<tr><td>{c(key)}</td><td><xsl:choose><xsl:when test="{el} = \'true\'">{c("booleantrue")}</xsl:when>'
                                 f'<xsl:otherwise>{c("booleanfalse")}</xsl:otherwise></xsl:choose></td></tr>')
    if not computerised or short:
        resident_rows.append(f'<tr><td>{c("children")}</td><td>{count(num("children"))}</td></tr>')
    resident_rows.append(f'<tr><td>{c("category")}</td><td>{val("taxcategory")}</td></tr>')
    if non_resident_form:
        p.w('<xsl:if test="resident = \'true\'">')
        p.w("".join(resident_rows))
        p.w("</xsl:if>")
    else:
        p.w("".join(resident_rows))
    p.w("</table>")
    if computerised and not short:
        p.w(f'{TABLE}<tr><th>{c("children")}</th><th class="amt" width="120">100%</th><th class="amt" width="120">50%</th></tr>')
        for key, kinds in (("TC_1000", ["1000"]), ("TC_1500", ["1500"]), ("TC_2000_2500", ["2000", "2500"]),
                           ("TC_3000", ["3000"]), ("TC_3500", ["3500"])):
            full = " + ".join(num(f"TC_{k}_100") for k in kinds)
            half = " + ".join(num(f"TC_{k}_050") for k in kinds)
            if len(kinds) == 1:
                p.w(f'<tr><td>{c(key)}</td><td class="amt" width="120">{val(f"TC_{kinds[0]}_100")}</td><td class="amt" width="120">{val(f"TC_{kinds[0]}_050")}</td></tr>')
            else:
                p.w(f'<tr><td>{c(key)}</td><td class="amt" width="120"><xsl:value-of select="{full}"/></td>'
                    f'<td class="amt" width="120"><xsl:value-of select="{half}"/></td></tr>')
        p.w("</table>")


def fold_open(p, key):
    c = p.cap
    p.w(f'{TABLE}<tr><th><a href="#fold" onclick="return fold();"><span style="color: #ffffff;">{c(key)}</span></a></th></tr></table>')
    p.w('<xsl:comment>fold</xsl:comment><div id="pcb_calc">')


def fold_close(p):
    p.w("</div><xsl:comment>/fold</xsl:comment>")


def hide_link(p):
    p.w(f'{TABLE}<tr><td><a href="#fold" onclick="return fold();">{p.cap("pcb_calc_hide")}</a></td></tr></table>')


def result(p, key):
    c = p.cap
    p.section(key, item_column=False)
    p.line1(f'{c("pcb_calc_a")}{val("stdmonth")}{c("pcb_calc_b")}', net(num("std.net")), answer=True)
    p.end()


def k2_line(p, first_key, figure):
    c = p.cap
    p.formula(f'K2 = {c(first_key)} (K + K1 + Kt){c("pcb_calc_1_9_1")} n{c("pcb_calc_1_9_2")} K1{c("pcb_calc_1_9_3")}', m(figure))


def p_letters(with_additional, disabled):
    add = " + (Yt - Kt)" if with_additional else ""
    du = " + Du + Su" if disabled else ""
    return f"[&#931;(Y - K) + (Y1 - K1) + [(Y2 - K2) * n]{add}] - (D + S{du} + C + &#931;LP + LP1)"


def p_worked(k2, with_additional, disabled):
    add = f' + ({m("Yt")} - {m("Kt")})' if with_additional else ""
    du = f' + {m("Du")} + {m("Su")}' if disabled else ""
    return (f'[{net(diff("Y", "K"))} + ({m("Y1")} - {m("K1")}) + [({m("Y2")} - {m(k2)}) * {count(num("n"))}]{add}] - '
            f'({m("D")} + {m("S")}{du} + {m("C")} + {m("LP")} + {m("LP1")})')


# The steps every worksheet with additional pay shares: the year's PCB on
# normal pay (its first step after the month's), and the additional PCB, the
# month's deduction and the total, the last under the sheet's own keys.
def step_year_pcb(p):
    c = p.cap
    p.section("pcb_calc_2", item_column=False)
    p.formula(f'PCB (B) = (X) + [{c("pcb_calc_2_1")} * (n + 1)]')
    p.formula(f'({m("X")}) + [{m("std.normal")} * ({count(num("n"))} + 1)]', m("std.normal.year"))
    p.end()


def steps_to_total(p, total_key, total_caption_key):
    c = p.cap
    p.section("pcb_calc_4", item_column=False)
    p.formula(f'PCB (C) = CS - [PCB (B) + {c("pcb_calc_4_1")}]')
    p.formula(f'{m("tax.year")} - [{m("std.normal.year")} + {m("Z")}]', m("std.additional"))
    p.end()
    pcb_d = f'{num("std.normal.net")} + {num("std.additional")}'
    p.section("pcb_calc_5", item_column=False)
    p.formula("PCB (D) = PCB (A) + PCB (C)")
    p.formula(f'{m("std.normal.net")} + {m("std.additional")}', net(pcb_d), answer=True)
    p.end()
    p.section(total_key, item_column=False)
    p.formula(c(total_caption_key))
    p.formula(f'{net(pcb_d)} + {m("std.adjustment")}', net(num("std.net")), answer=True)
    p.end()


def additional_note(p):
    c = p.cap
    p.w(f'<tr><td class="note" colspan="3">{c("mth_add_wages_1")}<br/>{c("mth_add_wages_2")}</td></tr>')


def short_sheet(year):
    # The 2009 computerised sheet is the older, shorter one.
    return year == 2009


def computerised_resident(p, kind, reliefs, year):
    c = p.cap
    flat = kind != "computerised"
    short = short_sheet(year)
    p.section("accum_wages")
    p.line(c("accum_wages_1"), m("Y"))
    p.line(c("accum_wages_2"), m("K") if short else net(num("acc.K")))
    p.line(c("accum_wages_3"), total=net(diff("Y", "K")))
    p.end()
    p.section("mth_wages_b")
    if short:
        p.line(c("mth_wages_1"), m("Y1"))
        p.line(c("mth_wages_2"), m("K1"))
        p.line(c("mth_wages_3"), total=net(diff("Y1", "K1")))
    else:
        p.line(c("mth_wages_1"), net(num("RIM")))
        p.line(c("mth_wages_2"), net(num("EPF")))
        p.line(c("mth_wages_3"), total=net(f'({num("Y1")} - {num("BIK")} - {num("VOLA")} - {num("EPF")})'))
        p.line(c("mth_wages_4"), total=m("BIK"))
        p.line(c("mth_wages_5"), total=m("VOLA"))
    p.end()
    p.section("mth_add_wages_c")
    additional_note(p)
    p.line(c("mth_add_wages_3"), m("Yt"))
    p.line(c("mth_add_wages_4"), m("Kt"))
    p.line(c("mth_add_wages_5"), total=net(diff("Yt", "Kt")))
    p.end()
    lines, (total_d, total_f) = ([], ("mth_dec_wages_1", None)) if short else reliefs
    p.section("mth_dec_wages")
    for code, captions in lines:
        p.line("<br/>".join(c(k[0]) for k in captions), net(num(f"TD.{code}")))
    p.line(c(total_d), total=m("LP1"))
    p.end()
    p.section("mth_rebate_e", item_column=False)
    p.line1(c("mth_rebate_1"), m("zakat"))
    if rebates_levy(year):
        p.line1(c("mth_rebate_2"), m("levy"))
    p.end()
    p.section("yr_info")
    if short:
        p.line(c("accum_wages_4"), total=m("LP"))
        p.line(c("yr_info_1"), total=m("X"))
        p.line(c("yr_info_2"), total=m("Z"))
        p.line(c("yr_info_3"), total=m("levy"))
    else:
        p.line(c("yr_info_1"), total=m("X"))
        p.line(c("yr_info_2"), total=m("Z"))
        p.line(c("accum_wages_4"))
        for code, captions in lines:
            p.line("<br/>".join(c(k[1]) for k in captions), net(num(f"acc.TD.{code}")))
        p.line(c(total_f), total=m("LP"))
    p.end()

    fold_open(p, "pcb_calc_show_g")
    p.section("pcb_calc_1", item_column=False)
    p.formula(c("pcb_calc_1_1"))
    p.formula(c("pcb_calc_1_2"))
    disabled = has_disabled_deductions(year)
    p.formula("P = " + p_letters(False, disabled))
    letters = [
        ("&#931;(Y - K)", "pcb_calc_1_3", net(diff("Y", "K"))),
        ("Y", "pcb_calc_1_4", m("Y")),
        ("K", "pcb_calc_1_5", m("K")),
        ("Y1", "pcb_calc_1_6", m("Y1")),
        ("K1", "pcb_calc_1_7", m("K1")),
    ]
    for letter, key, figure in letters:
        p.formula(f"{letter} = {c(key)}", figure)
    p.formula(f'Y2 = {c("pcb_calc_1_8")} Y1 {c("pcb_calc_1_8_1")}', m("Y2"))
    k2_line(p, "pcb_calc_1_9", "K2N")
    for letter, key, figure in [
        ("Yt", "pcb_calc_1_10", m("Yt")),
        ("Kt", "pcb_calc_1_11", m("Kt")),
        ("n", "pcb_calc_1_12", count(num("n"))),
        ("n + 1", "pcb_calc_1_13", count(f'{num("n")} + 1')),
        ("D", "pcb_calc_1_14", m("D")),
        ("S", "pcb_calc_1_15", m("S")),
    ] + ([
        ("Du", "pcb_calc_1_26", m("Du")),
        ("Su", "pcb_calc_1_27", m("Su")),
    ] if disabled else []) + [
        ("C", "pcb_calc_1_16", m("C")),
        ("&#931;LP", "pcb_calc_1_17", m("LP")),
        ("LP1", "pcb_calc_1_18", m("LP1")),
    ]:
        p.formula(f"{letter} = {c(key)}", figure)
    p.formula("P = " + p_worked("K2N", False, disabled), m("P"))
    if not flat:
        p.formula(f'M = {c("pcb_calc_1_19")}', m("M"))
    p.formula(f'R = {c("pcb_calc_1_20")}', rate("R"))
    if kind in ("computerised", "rep") or (kind == "kw" and kw_shows_rebate(year)):
        p.formula(f'{"B" if kind == "computerised" else "T"} = {c("pcb_calc_1_21")}', m("B"))
        z_key, x_key, pcb_key, net_key = "pcb_calc_1_22", "pcb_calc_1_23", "pcb_calc_1_24", "pcb_calc_1_25"
    else:
        z_key, x_key, pcb_key, net_key = "pcb_calc_1_21", "pcb_calc_1_22", "pcb_calc_1_23", "pcb_calc_1_24"
    p.formula(f"Z = {c(z_key)}", m("Z"))
    p.formula(f"X = {c(x_key)}", m("X"))
    tail = f'({m("Z")} + {m("X")})] / ({count(num("n"))} + 1) = {m("std.normal.raw")}'
    if kind == "computerised":
        worked = f'[({m("P")} - {m("M")}) * {rate("R")} + ({m("B")}) - {tail}'
    elif kind in ("rep", "kw"):
        worked = f'[({m("P")} * {rate("R")} - {m("B")}) - {tail}'
    else:
        worked = f'[({m("P")} * {rate("R")}) - {tail}'
    p.formula(f"{c(pcb_key)} = {worked}", m("std.normal"))
    p.formula(f'{c(net_key)} - ({m("zakat")} + {m("levy")})', m("std.normal.net"))
    p.end()

    # The short sheet shows the steps of additional pay whatever Yt holds.
    p.w("<xsl:if test=\"sum(Yt) &gt; 0\">" if not short else "<xsl:if test=\"true()\">")
    step_year_pcb(p)
    p.section("pcb_calc_3", item_column=False)
    p.formula({"computerised": "CS = (P - M) * R + B", "rep": "CS = PR - T"}.get(kind, "CS = PR"))
    k2_line(p, "pcb_calc_2_2", "K2A")
    p.formula(f'P = {c("pcb_calc_3_1")}')
    p.formula("P = " + p_letters(True, disabled))
    p.formula("P = " + p_worked("K2A", True, disabled), m("tax.P"))
    if kind == "computerised":
        p.formula(f'({m("tax.P")} - {m("tax.M")}) * {rate("tax.R")} + ({m("tax.B")})', m("tax.year"))
    elif kind == "rep":
        p.formula(f'({m("tax.P")} * {rate("tax.R")}) - {m("tax.B")}', m("tax.year"))
    else:
        p.formula(f'({m("tax.P")} * {rate("tax.R")})', m("tax.year"))
    p.end()
    steps_to_total(p, "pcb_calc_7", "pcb_calc_7_1")
    if flat:
        hide_link(p)
    p.w("</xsl:if>")
    if not flat:
        hide_link(p)
    fold_close(p)
    result(p, "pcb_calc_h")


def computerised_non_resident(p, year):
    c = p.cap
    p.section("mth_wages_a")
    p.line(c("mth_wages_3"), total=net(diff("Y1", "K1")) if short_sheet(year) else m("Y1"))
    p.end()
    p.section("mth_add_wages_b")
    additional_note(p)
    p.line(c("mth_add_wages_5_1"), total=net(diff("Yt", "Kt")))
    p.end()
    p.section("mth_rebate_c", item_column=False)
    if fee_era(year):
        p.line1(c("mth_rebate_2"), m("levy"))
    p.end()
    fold_open(p, "pcb_calc_show_d")
    p.section("pcb_calc_6", item_column=False)
    if fee_era(year):
        # The fee or levy of the month comes off the one rate's PCB.
        p.formula(f'{c("pcb_calc_6_1")} = [{c("pcb_calc_6_2")} * R - {c("pcb_calc_6_3")}]')
        worked = f'[(({m("Y1")} - {m("K1")}) + ({m("Yt")} - {m("Kt")})) * {rate("R")} - {m("levy")}]'
    else:
        p.formula(f'{c("pcb_calc_6_1")} = [{c("pcb_calc_6_2")} * R]')
        worked = f'[(({m("Y1")} - {m("K1")}) + ({m("Yt")} - {m("Kt")})) * {rate("R")}]'
    p.formula(worked, net(f'{num("std.normal.net")} + {num("std.additional")}'), answer=True)
    p.end()
    hide_link(p)
    fold_close(p)
    result(p, "pcb_calc_e")


def schedule(p):
    c = p.cap
    p.section("mth_wages_a")
    p.line(c("mth_wages_1"), m("Y1"))
    p.line(c("mth_wages_2"), m("K1"))
    p.line(c("mth_wages_3"), total=net(diff("Y1", "K1")))
    p.end()
    p.section("mth_add_wages_b")
    additional_note(p)
    p.line(c("mth_add_wages_3"), m("Yt"))
    p.line(c("mth_add_wages_4"), m("Kt"))
    p.line(c("mth_add_wages_5"), total=net(diff("Yt", "Kt")))
    p.end()
    p.section("mth_rebate_c", item_column=False)
    p.line1(c("mth_rebate_1"), m("zakat"))
    p.end()
    p.section("yr_info", item_column=False)
    p.line1(c("yr_info_1"), m("X"))
    p.end()
    fold_open(p, "pcb_calc_show_e")
    p.section("pcb_calc_1", item_column=False)
    p.formula(c("pcb_calc_1_1"), net(diff("Y1", "K1")))
    p.formula(c("pcb_calc_1_2"), m("std.normal"))
    p.formula(c("pcb_calc_1_3"), m("std.normal.net"))
    p.end()
    p.w("<xsl:if test=\"sum(Yt) &gt; 0\">")
    step_year_pcb(p)
    p.section("pcb_calc_3", item_column=False)
    p.formula("CS = (P - M) * R + B")
    p.formula(f'P = {c("pcb_calc_3_1")}')
    p.formula("P = [(Y - K) * 12] + &#931;(Yt1 - Kt1) + (Yt - Kt) - (D + S + C)")
    for letter, key, el in (("Y", "pcb_calc_3_2", "Y1"), ("K", "pcb_calc_3_3", "K1"), ("Yt1", "pcb_calc_3_4", "Yt1"),
                            ("Kt1", "pcb_calc_3_5", "Kt1"), ("Yt", "pcb_calc_3_6", "Yt"), ("Kt", "pcb_calc_3_7", "Kt"),
                            ("D", "pcb_calc_3_8", "D"), ("S", "pcb_calc_3_9", "S"), ("C", "pcb_calc_3_10", "C")):
        p.formula(f"{letter} = {c(key)}", m(el))
    p.formula(f'P = [({m("Y")} - {m("K")}) + ({m("Y1")} - {m("K1")}) * ({count(num("n"))} + 1)] + ({m("Yt1")} - {m("Kt1")}) + '
              f'({m("Yt")} - {m("Kt")}) - ({m("D")} + {m("S")} + {m("C")})', m("tax.P"))
    p.formula(f'({m("tax.P")} - {m("tax.M")}) * {rate("tax.R")} + {m("tax.B")}', m("tax.year"))
    p.end()
    steps_to_total(p, "pcb_calc_6", "pcb_calc_6_1")
    p.w("</xsl:if>")
    hide_link(p)
    fold_close(p)
    result(p, "pcb_calc_g")


def fee_era(year):
    # Up to 2012 the sheets name the fee or levy of pass holders beside the
    # zakat, and put the EPF limit at RM6,000.00 with life insurance in it.
    return year <= 2012


def rebates_levy(year):
    """Whether the month's rebates name a levy beside the zakat: the pass
    holders' fee or levy up to 2012, the departure levy from 2020; the
    calculators of 2013 to 2019 have no levy."""
    return fee_era(year) or year >= 2020


def has_disabled_deductions(year):
    # The disabled individual's and spouse's deductions join P in 2012.
    return year >= 2012


FEE_ERA_TEXTS = {
    "mth_rebate_1": ("Zakat or Fee", "Zakat atau Fi"),
    "mth_rebate_2": ("Fee/Levy Paid By Study Pass Holder, Visit Pass (Temporary Work)",
                     "Fi/Levi Yang Dibayar Oleh Pemegang Pas Penggajian, Pas Lawatan (Kerja Sementara)"),
    "mth_add_wages_3": ("(i) Total Additional Remuneration (including Overtime Payment (OT))",
                        "(i) Jumlah Saraan Tambahan (termasuk Bayaran Kerja Lebih Masa (OT))"),
    "mth_add_wages_4": ("(j) EPF on Additional Remuneration (including Overtime Payment (OT))",
                        "(j) KWSP ke atas Saraan Tambahan (termasuk Bayaran Kerja Lebih Masa (OT))"),
    "pcb_calc_1_9": ("Estimated EPF and life insurance for each remaining month: [[RM6,000 (limited) -",
                     "Anggaran KWSP dan insurans nyawa bagi setiap baki bulan: [[RM6,000 (terhad) -"),
    "pcb_calc_2_2": ("Estimated EPF and life insurance for each remaining month: [[RM6,000 (limited) -",
                     "Anggaran KWSP dan insurans nyawa bagi setiap baki bulan: [[RM6,000 (terhad) -"),
    "pcb_calc_1_22": ("Accumulated fee/zakat paid not including current month's fee/zakat;",
                      "Fi/zakat terkumpul yang telah dibayar tidak termasuk fi/zakat bulan semasa;"),
    "pcb_calc_4_1": ("Accumulated zakat/fee paid", "Zakat/fi terkumpul yang telah dibayar"),
    "pcb_calc_6_3": ("Current Month Fi/levy", "Fi/levi bulan semasa"),
    "pcb_calc_3_3": ("EPF on the monthly normal remuneration, not exceeding RM6,000.00 per year;",
                     "KWSP ke atas saraan biasa bulanan, tidak melebihi RM6,000.00 setahun;"),
    "pcb_calc_3_5": ("EPF on the additional remuneration paid earlier, not exceeding RM6,000.00 per year;",
                     "KWSP ke atas saraan tambahan yang telah dibayar lebih awal, tidak melebihi RM6,000.00 setahun;"),
    "pcb_calc_3_7": ("EPF on the current month's additional remuneration, not exceeding RM6,000.00 per year;",
                     "KWSP ke atas saraan tambahan bulan semasa, tidak melebihi RM6,000.00 setahun;"),
}


SHORT_SHEET_TEXTS = {
    "accum_wages_2": ("Accumulated EPF and life insurance", "KWSP dan insurans nyawa terkumpul"),
    "mth_wages_1": ("Current Month Remuneration (Y1)", "Saraan Bulan Semasa (Y1)"),
    "mth_wages_2": ("Current Month Remuneration EPF (K1)", "KWSP Saraan Bulan Semasa (K1)"),
    "mth_dec_wages_1": ("Total Current Month Deduction", "Jumlah Potongan Bulan Semasa"),
    "accum_wages_4": ("Other Accumulated Deduction (not inlcluding individual/disabled spouse/life insurance deduction)",
                      "Lain-lain Potongan Terkumpul (tidak termasuk potongan individu/pasangan kurang upaya/insurans nyawa)"),
    "yr_info_2": ("Total accumulated Zakat paid", "Jumlah terkumpul Zakat yang telah dibayar"),
    "yr_info_3": ("Total accumulated Fee/Levy paid", "Jumlah terkumpul Fi/Levi yang telah dibayar"),
    "pcb_calc_1_14": ("Deduction for individual of RM8,000.00;", "Potongan individu sebanyak RM8,000.00;"),
}


def fee_era_texts(kind, year):
    t = dict(FEE_ERA_TEXTS)
    # What the EPF terms count with it: life insurance, and in 2010 and 2011
    # the annuity scheme premium too.
    within = "EPF and life insurance" if year in (2009, 2012) else "EPF, life insurance and annuity scheme premium"
    within_ms = "KWSP dan insurans nyawa" if year in (2009, 2012) else "KWSP, insurans nyawa dan premium skim anuiti"
    t["pcb_calc_1_5"] = (f"Total accumulated {within} on all remuneration, not exceding RM6,000.00 per year;",
                         f"Jumlah {within_ms} terkumpul ke atas semua saraan, tidak melebihi RM6,000.00 setahun;")
    t["pcb_calc_1_7"] = (f"{within} on the current month's remuneration, not exceding RM6,000.00 per year;",
                         f"{within_ms} ke atas saraan bulan semasa, tidak melebihi RM6,000.00 setahun;")
    t["pcb_calc_1_11"] = (f"{within} on the current month's additional remuneration, not exceding RM6,000.00 per year;",
                          f"{within_ms} ke atas saraan tambahan bulan semasa, tidak melebihi RM6,000.00 setahun;")
    if year >= 2010:
        t["yr_info_2"] = ("Total accumulated Zakat/Fee/Levy paid", "Jumlah terkumpul Zakat/Fi/Levi yang telah dibayar")
    if year in (2010, 2011):
        t["pcb_calc_1_14"] = ("Deduction for individual of RM9,000.00;", "Potongan individu sebanyak RM9,000.00;")
    formulas = {
        "computerised": "PCB (A) = [((P-M)*R+B-(Z+X))/(n+1)]",
        "rep": "PCB (A) = [((PR-T)-(Z+X))/(n+1)]",
        "kw": "PCB (A) = [((PR)-(Z+X))/(n+1)]",
    }
    if kind in formulas:
        t["pcb_calc_1_1"] = (formulas[kind] + "-Current month Zakat/Fee/Levy", formulas[kind] + "-Zakat/Fi/Levi Bulan Semasa")
    return t


def kw_shows_rebate(year):
    # The knowledge-worker sheet names the rebate T from 2022; the sheets
    # before it have neither the T line nor T in the formula.
    return year >= 2022


def texts_of(kind, year):
    t = dict(COMMON_TEXTS)
    if kind == "schedule":
        t.update(COMPUTERISED_TEXTS)
        t.update(SCHEDULE_TEXTS)
    else:
        t.update(COMPUTERISED_TEXTS)
        t.update(FLAT_TEXTS.get(kind, {}))
        if kind == "kw" and not kw_shows_rebate(year):
            t["pcb_calc_1_1"] = FLAT_TEXTS["csuite"]["pcb_calc_1_1"]
        lines, (total_d, total_f) = reliefs_of(year)
        for code, captions in lines:
            for dkey, fkey, en, ms in captions:
                t[dkey] = (en, ms)
                t[fkey] = (en, ms)
        t[total_d] = ("Total Current Month Deduction", "Jumlah Potongan Bulan Semasa")
        t[total_f] = ("Total Accumulated Deductions", "Jumlah Potongan Terkumpul")
    if fee_era(year):
        t.update({k: v for k, v in fee_era_texts(kind, year).items() if kind != "schedule" or k.startswith("pcb_calc_3_")})
    if kind == "computerised" and short_sheet(year):
        t.update(SHORT_SHEET_TEXTS)
    return t


def worksheet(kind, year):
    """The style sheet and the two language texts of one worksheet."""
    cap = Captions(texts_of(kind, year))
    FORMS["money"] = NET if year in (2010, 2011) else MINUS
    p = Page(cap)
    cap("title")
    p.w(HEAD)
    if kind == "schedule":
        frame(p, computerised=False, non_resident_form=False)
        schedule(p)
    elif kind == "computerised":
        frame(p, computerised=True, non_resident_form=True, short=short_sheet(year))
        p.w("<xsl:choose><xsl:when test=\"resident = 'true'\">")
        computerised_resident(p, kind, reliefs_of(year), year)
        p.w("</xsl:when><xsl:otherwise>")
        computerised_non_resident(p, year)
        p.w("</xsl:otherwise></xsl:choose>")
    else:
        frame(p, computerised=True, non_resident_form=False)
        computerised_resident(p, kind, reliefs_of(year), year)
    p.w(TAIL)
    xsl = "\ufeff" + "".join(p.out)
    return xsl.encode("utf-8"), cap.json(0).encode("ascii"), cap.json(1).encode("ascii")


# ---- What each package carries ----

# Export name, worksheet kind, resource stem.
METHODS = [
    ("ScheduleTableFormula", "schedule", "PAYROLL_MY_STD_SCHEDULE_TABLE_FORMULA"),
    ("Computerized", "computerised", "PAYROLL_MY_STD"),
    ("ReturnExpertProgram", "rep", "PAYROLL_MY_STD_RETURN_EXPERT_PROGRAM"),
    ("KnowledgeWorkerIRDA", "kw", "PAYROLL_MY_STD_KNOWLEDGE_WORKER_IRDA"),
    ("CSuite", "csuite", "PAYROLL_MY_STD_CSUITE"),
]
# Methods whose 2023 worksheets change in June.
SWITCHED_2023 = {"Computerized", "ReturnExpertProgram", "KnowledgeWorkerIRDA"}


def exported(year, method):
    return method != "CSuite" or year >= 2023


def carried(year, method):
    if method == "CSuite":
        return year >= 2023
    if method in ("ReturnExpertProgram", "KnowledgeWorkerIRDA"):
        return year >= 2012
    return True


def names(stem):
    return (f"{stem}_ENG", f"{stem}_MSL", f"{stem}_XSL")


def c_string(data):
    """The bytes as a C string literal, one source line per text line."""
    out = []
    line = []
    for b in data:
        if b == 0x0A:
            line.append("\\n")
            out.append('    "' + "".join(line) + '"')
            line = []
        elif b in (0x22, 0x5C):
            line.append("\\" + chr(b))
        elif 0x20 <= b < 0x7F and b != 0x3F:  # no trigraphs
            line.append(chr(b))
        else:
            line.append(f"\\{b:03o}")
    if line:
        out.append('    "' + "".join(line) + '"')
    return "\n".join(out) if out else '    ""'


def generate(year):
    resources = []  # (name, bytes)
    for method, kind, stem in METHODS:
        if not carried(year, method):
            continue
        xsl, eng, msl = worksheet(kind, year)
        en_name, ms_name, xsl_name = names(stem)
        resources += [(en_name, eng), (ms_name, msl), (xsl_name, xsl)]
        if year == 2023 and method in SWITCHED_2023:
            # The sheets of January to May 2023, kept under names of their own.
            resources += [(en_name + "_202301", eng), (ms_name + "_202301", msl), (xsl_name + "_202301", xsl)]

    out = [f"// Generated by STD.Worksheets.py for {year}; do not edit.",
           "// The PCB worksheet resources of this year's screen package and the",
           "// exports that name them.",
           "",
           "#include <cstddef>",
           "#include <cstring>",
           "",
           "#include \"Intf.h\"",
           "",
           "namespace {"]
    for i, (name, data) in enumerate(resources):
        out.append(f"// {name}")
        out.append(f"const char kSTDResource{i}[] =\n{c_string(data)};")
    out.append("struct TSTDResourceEntry { const char* Name; const char* Data; std::size_t Size; };")
    out.append("const TSTDResourceEntry kSTDResources[] = {")
    for i, (name, data) in enumerate(resources):
        out.append(f'    {{ "{name}", kSTDResource{i}, sizeof kSTDResource{i} - 1 }},')
    out.append("};")
    out.append("} // namespace")
    out.append("")
    out.append("// The bytes of a resource by name; false when the package carries none of it.")
    out.append("TESSALY_EXPORT_C bool FindResource_RCDATA(const char* name, const char** data, std::size_t* size)")
    out.append("{")
    out.append("    for (const TSTDResourceEntry& r : kSTDResources)")
    out.append("        if (std::strcmp(r.Name, name) == 0) {")
    out.append("            *data = r.Data;")
    out.append("            *size = r.Size;")
    out.append("            return true;")
    out.append("        }")
    out.append("    return false;")
    out.append("}")
    for method, kind, stem in METHODS:
        if not exported(year, method):
            continue
        en_name, ms_name, xsl_name = names(stem)
        switched = year == 2023 and method in SWITCHED_2023
        out.append("")
        out.append(f"TESSALY_EXPORT_C const char* NewResourceLanguage_{method}(int year, int month, int language)")
        out.append("{")
        if switched:
            out.append("    if (year * 100 + month < 202306)")
            out.append(f'        return language == 1 ? "{ms_name}_202301" : "{en_name}_202301";')
        else:
            out.append("    (void)year;")
            out.append("    (void)month;")
        out.append(f'    return language == 1 ? "{ms_name}" : "{en_name}";')
        out.append("}")
        out.append("")
        out.append(f"TESSALY_EXPORT_C const char* NewResourceXSL_{method}(int year, int month)")
        out.append("{")
        if switched:
            out.append("    if (year * 100 + month < 202306)")
            out.append(f'        return "{xsl_name}_202301";')
        else:
            out.append("    (void)year;")
            out.append("    (void)month;")
        out.append(f'    return "{xsl_name}";')
        out.append("}")
    return "\n".join(out) + "\n"


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--year", type=int, required=True)
    ap.add_argument("--out", required=True)
    args = ap.parse_args()
    text = generate(args.year)
    try:
        with open(args.out, encoding="utf-8") as f:
            if f.read() == text:
                return
    except FileNotFoundError:
        pass
    with open(args.out, "w", encoding="utf-8") as f:
        f.write(text)


if __name__ == "__main__":
    main()
