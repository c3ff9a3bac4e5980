# Prints what openpyxl sees in a workbook: one line per sheet, "sheet:<name>",
# then "<ref>=<type>:<value>" per stored cell, the pictures of the sheet as
# "image@<anchor>", and "active:<name>".
import re, sys, zipfile, openpyxl
wb = openpyxl.load_workbook(sys.argv[1])
for ws in wb.worksheets:
    print("sheet:" + ws.title)
    for row in ws.iter_rows():
        for c in row:
            if c.value is not None:
                print("%s=%s:%r" % (c.coordinate, type(c.value).__name__, c.value))
    # openpyxl keeps pictures only with PIL; the drawing part tells the anchor without it.
    index = wb.worksheets.index(ws) + 1
    with zipfile.ZipFile(sys.argv[1]) as z:
        rels = "xl/worksheets/_rels/sheet%d.xml.rels" % index
        if rels in z.namelist():
            for target in re.findall(r'Target="../drawings/([^"]+)"', z.read(rels).decode()):
                drawing = z.read("xl/drawings/" + target).decode()
                for col, row in re.findall(r"<xdr:from><xdr:col>(\d+)</xdr:col>.*?<xdr:row>(\d+)</xdr:row>", drawing):
                    print("image@%s%d" % (openpyxl.utils.get_column_letter(int(col) + 1), int(row) + 1))
print("active:" + wb.active.title)
