"""Places the game's two fonts under the names the game asks for.

The Latin font is Quicksand Bold (fonts-quicksand) and the Chinese, Japanese and Korean one is
WenQuanYi Micro Hei (fonts-wqy-microhei); both come from Debian's packages and are copied, not changed.
"""

import shutil
from pathlib import Path

FONTS = {
    "merge/fonts/Poetsen One.ttf": "/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf",
    "merge/fonts/heiti_s_t.ttc": "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc",
}


def build(ctx):
    for name, source in FONTS.items():
        source, target = Path(source), ctx.output / name
        if not source.exists():
            raise SystemExit(f"assets: font {source} is missing (install the package from packages.txt)")
        if ctx.stale([target], [source]):
            target.parent.mkdir(parents=True, exist_ok=True)
            shutil.copyfile(source, target.with_suffix(target.suffix + ".tmp"))
            target.with_suffix(target.suffix + ".tmp").replace(target)
