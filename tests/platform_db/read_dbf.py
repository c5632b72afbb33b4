"""Prints a dBase table as another dBase tool sees it, in Windows-1251.

Line 1: the language driver byte; line 2: the fields as NAME:TYPE:WIDTH:DECIMALS;
then one line per record that is not deleted, values joined by "|":
"-" for an empty value, T/F for logicals, YYYYMMDD for dates.
"""
import datetime
import sys

import dbfread

table = dbfread.DBF(sys.argv[1], encoding="cp1251", char_decode_errors="strict")
lines = ["ldid %d" % table.header.language_driver,
         " ".join("%s:%s:%d:%d" % (f.name, f.type, f.length, f.decimal_count) for f in table.fields)]
for record in table:
    values = []
    for value in record.values():
        if value is None:
            values.append("-")
        elif isinstance(value, bool):
            values.append("T" if value else "F")
        elif isinstance(value, datetime.date):
            values.append(value.strftime("%Y%m%d"))
        elif isinstance(value, float):
            values.append(repr(value))
        else:
            values.append(str(value))
    lines.append("|".join(values))
sys.stdout.buffer.write(("\n".join(lines) + "\n").encode("cp1251"))
