// The two pages the layouts print on.
#pragma once

enum class PageKind { PortraitA4, LandscapeLegal };
