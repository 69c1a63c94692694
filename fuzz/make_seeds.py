#!/usr/bin/env python3
"""Writes the seed corpus of the fuzz targets into fuzz/corpus/<target>/ (small realistic files).
The seeds are checked in; run this only to make them again after a change of the formats."""
import os
import struct

HERE = os.path.dirname(os.path.abspath(__file__))


def write(target, name, data):
    folder = os.path.join(HERE, "corpus", target)
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, name), "wb") as f:
        f.write(data)


def text(lines, codec="cp1250", end="\r\n"):
    return "".join(line + end for line in lines).encode(codec)


def card(*lines):
    lines = list(lines) + [""] * (25 - len(lines))
    return text(lines)


def hodinovka(ident, when):
    raw = ident.encode("cp1250")[:80]
    return struct.pack("<B80s7xd", len(raw), raw, when)


def klienttype(first, surname, when, d, m, y):
    jj, pp = first.encode("cp1250")[:40], surname.encode("cp1250")[:40]
    return struct.pack("<B40sB40s6xdiii4x", len(jj), jj, len(pp), pp, when, d, m, y)


DEC_12_2026 = 46368.0  # 12.12.2026 as days since 30.12.1899

# Client cards.
write("client_card", "novak_full.txt",
      card("Novák", "Jan", "12.03.1975", "Dlouhá 5", "Praha 1", "první návštěva", "", "", "01.02.2026", "",
           "Novák Jan 12031975", "", "Novák Jan 1975", "FNovJ", "197503121", "+420123456789", "jan@novak.cz"))
write("client_card", "animal.txt",
      card("Alík", "Pes", "01.05.2015", "", "", "", "", "A", "01.12.2026", "K", "Alík Pes K 01052015", "",
           "Alík Pes K 2015", "FAliPK", "201505011"))
write("client_card", "repair_mark.txt",
      card("Dvořák", "Petr", "1.2.80", "", "", "", "", "", "", "", "Dvořák Petr 010280", "", "Dvořák Petr 1980",
           "FDvoP", "ErrorSoubAdrdat12345"))
write("client_card", "utf8_bom.txt",
      b"\xef\xbb\xbf" + text(["Иванов", "Иван", "05.06.1990", "", "", "", "", "", "", "",
                              "Иванов Иван 05061990", "", "Иванов Иван 1990", "FИваИ", "199006051"], "utf-8"))
write("client_card", "short_lf.txt", text(["Nováková", "Eva", "31.13.20x"], end="\n"))

# Settings files: the first byte picks the name (0 bare, 1 in the data folder, 2 another drive).
write("settings", "date", b"\x00" + struct.pack("<d", DEC_12_2026))
write("settings", "date_damaged", b"\x00" + struct.pack("<d", 1e300))
write("settings", "int32", b"\x00" + struct.pack("<i", 70))
write("settings", "byte", b"\x02\x01")
write("settings", "log", b"\x01" + hodinovka("2026121", DEC_12_2026 + 0.25) + hodinovka("2026122", DEC_12_2026 - 3))
write("settings", "log_nan", b"\x01" + hodinovka("2026121", float("nan")) + hodinovka("x" * 90, -1e308))
write("settings", "lines", b"\x02" + text(["Patogen 1", "Patogen 2", "Příliš žluťoučký kůň"]))
write("settings", "marker", b"\x00")

# Record files: mode byte (0 logs, 1 persons, 2 export, 3 results; +0x10 a results record of its
# size, +0x30 the pathogen record too), an index byte, then the content.
write("record_files", "logs", b"\x00\x01" + hodinovka("2026121", DEC_12_2026) + hodinovka("2026121", DEC_12_2026 - 40))
write("record_files", "logs_torn", b"\x00\x05" + hodinovka("2026121", DEC_12_2026)[:50])
write("record_files", "persons", b"\x01\x00" + klienttype("Jan", "Novák", DEC_12_2026, 12, 3, 1975))
export = b"".join(struct.pack("<ddd", f, m, u) for f, m, u in [(7.83, 5, 2), (10.0, 3, 1), (1e300, -1, 9)])
export += b"\x00" * (70 * 24 - len(export)) + struct.pack("<iii", 3, 8, -3) + b"\x00" * 4
write("record_files", "export", b"\x02\x00" + export)
head = bytes([3, 2, 0, 0, 0, 0, 0, 0]) + struct.pack("<dddd", 7.83, 5.0, 10.0, 3.0)
dates = struct.pack("<ddd", DEC_12_2026, DEC_12_2026 - 1, float("inf"))
write("record_files", "results", b"\x30\x07" + head + dates)
write("record_files", "results_no_pathogens", b"\x13\x02" + head + dates)
write("record_files", "results_count_damaged", b"\x31\x45" + bytes([250, 99]) + dates)
write("record_files", "results_wrong_size", b"\x03\x00" + head)

# Text lists: the first byte picks the code page (0 1250, 1 1251, 2 1252, 3 UTF-8).
write("text_lists", "cp1250", b"\x00" + text(["Příliš žluťoučký kůň", "úpěl ďábelské ódy", "", "Patogen 3"]))
write("text_lists", "cp1251", b"\x01" + text(["Съешь же ещё этих", "мягких французских булок"], "cp1251"))
write("text_lists", "cp1252_lone_cr", b"\x02" + "Grüße\rStraße\r\nÄrger".encode("cp1252"))
write("text_lists", "utf8_bom", b"\x03\xef\xbb\xbf" + text(["Łódź", "Ελληνικά", "日本"], "utf-8"))
write("text_lists", "undefined_bytes", b"\x00\x81\x83\x88\x90\x98\r\n\xff")

# Windows paths (a NUL, then an extension for changeFileExt).
for name, path in [("data", b"C:\\WooFqDaz9\\datC.dat"), ("relative_case", b"c:/data/SUB/../sub/a.txt"),
                   ("non_ascii", "D:\\klienti\\NOVÁK JAN\\ďábel.txt".encode()),
                   ("ext", b"C:\\WooFqDaz9\\ClientDatFull\\2026121.dat\x00.dtt"),
                   ("unc", b"\\\\server\\share\\x"), ("climb", b"..\\..\\..\\etc\\passwd"),
                   ("trailing_dots", b"C:\\a.\\b. "), ("forbidden", b"C:\\x\\y<z"), ("drive_only", b"e:")]:
    write("paths", name, path)

# Driver scripts.
write("script_reader", "commands.nvt", b"""clock 2026-12-12 10:00:00
start
click Form1.Otevrit
choose "C:\\\\NelvoTherapy\\\\QDBZ5\\\\Nov\xc3\xa1k Jan 12031975.txt"
type Form2.Jmeno "Jan \\"Honza\\"\\n"
scroll Form1.Posuvnik -5
click Form1.Volba 2
advance 500ms
random 3 7 1
print fn FATisk Unit8 400 # a comment
expect Form1.Poc_nalez "12"
""")
write("script_reader", "bom_crlf.nvt", b"\xef\xbb\xbfstart\r\nadvance 36500d\r\nlanguage 4\r\n")
write("script_reader", "bad_numbers.nvt",
      b"click Form1.Detail 99999999999999999999\nscroll F.S 2147483648\nadvance 200000000000d\nclock 2026-02-30\n"
      b"type F.E \"open\n")
