"""Story 2, "Treasure Island": six pages, frames 1 to 6 of the story clip.

Lumo and the rabbit row out to an island (page 1), jump ashore (2), follow
the treasure map (3), dig in the sand until they strike the chest (4), find
the key that opens it (5) and share the sweets inside (6).

build(lib, moods) adds the story's text, art and pages to a library and
returns the id of the story clip. Text: text/story2.tsv, one row per text
state label."""

import pages
from . import page01, page02, page03, page04, page05, page06

PAGES = [page01, page02, page03, page04, page05, page06]
# text states of each page beyond A and B
EXTRA_STATES = {2: ["A2"]}


def build(lib, moods):
    return pages.build_story(lib, moods, 2, PAGES, pages.story_labels(2, len(PAGES), EXTRA_STATES))
