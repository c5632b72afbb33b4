"""Reads every dBase table named on the command line as another dBase tool
does: every field of every record, in Windows-1251. Prints the tables that
could not be read, and then exits with status 1."""
import sys

import dbfread

failed = []
for path in sys.argv[1:]:
    try:
        table = dbfread.DBF(path, encoding="cp1251", char_decode_errors="strict")
        if not table.fields:
            raise ValueError("no fields")
        for record in table:
            pass
    except Exception as e:  # every kind of fault is the table's
        failed.append("%s: %s" % (path, e))
print("\n".join(failed))
sys.exit(1 if failed else 0)
