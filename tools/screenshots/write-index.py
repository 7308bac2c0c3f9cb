#!/usr/bin/env python3
"""Writes index.html for the gallery: a row per screen (in the tour's order), a column per
language, each picture linked to itself at full size.

usage: write-index.py SCREENS_FOLDER LANGUAGE...
"""

import html
import sys
from pathlib import Path


def screens_in_order(tour: Path):
    names = []
    for line in tour.read_text().splitlines():
        words = line.split()
        if len(words) == 2 and words[0] == "screenshot":
            names.append(words[1])
    return names


def main():
    folder = Path(sys.argv[1])
    languages = sys.argv[2:]
    screens = screens_in_order(folder / languages[0] / "tour.txt")
    rows = []
    header = "".join(f"<th>{html.escape(language)}</th>" for language in languages)
    for screen in screens:
        cells = []
        for language in languages:
            picture = f"{language}/{screen}"
            if (folder / picture).exists():
                cells.append(f'<td><a href="{picture}"><img src="{picture}" loading="lazy"></a></td>')
            else:
                cells.append("<td class=missing>not taken</td>")
        title = html.escape(screen.removesuffix(".png").replace("_", " "))
        rows.append(f"<tr><th class=screen>{title}</th>{''.join(cells)}</tr>")
    page = f"""<!doctype html>
<meta charset="utf-8">
<title>Tamberlo: every screen in every language</title>
<style>
body {{ background: #1b1d1b; color: #eee; font-family: sans-serif; }}
table {{ border-collapse: collapse; }}
th, td {{ padding: 4px; vertical-align: top; }}
th.screen {{ text-align: right; white-space: nowrap; }}
img {{ width: 320px; height: 180px; display: block; }}
td.missing {{ color: #c66; width: 320px; }}
thead th {{ position: sticky; top: 0; background: #1b1d1b; }}
</style>
<h1>Every screen in every language</h1>
<table>
<thead><tr><th></th>{header}</tr></thead>
<tbody>
{chr(10).join(rows)}
</tbody>
</table>
"""
    (folder / "index.html").write_text(page)


if __name__ == "__main__":
    main()
