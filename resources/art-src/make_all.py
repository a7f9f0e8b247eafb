"""Regenerates every picture of the application: python3 make_all.py"""

import backgrounds
import brand
import gauges
import icons
import sprites
import subjects

for module in (backgrounds, sprites, icons, subjects, gauges, brand):
    print(module.__name__)
    module.main([])
