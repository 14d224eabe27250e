"""Story 5, "Lumo the knight": six pages, frames 1 to 6 of the story clip.

Lumo puts on a suit of armour (page 1), pulls a magic sword out of a rock
(2), lowers the castle's drawbridge (3), tickles the feet of a dragon that
turns out to be the fox, the rabbit and the squirrel in a costume (4), finds
the princess behind one of three doors (5) and gets a kiss that ends the
book (6).

build(lib, moods) adds the story's text, art and pages to a library and
returns the id of the story clip. Text: text/story5.tsv, one row per text
state label."""

import pages
from . import knight, page01, page02, page03, page04, page05, page06

PAGES = [page01, page02, page03, page04, page05, page06]
# text states of each page beyond A and B
EXTRA_STATES = {5: ["C"]}


def build(lib, moods):
    return pages.build_story(lib, moods, 5, PAGES, pages.story_labels(5, len(PAGES), EXTRA_STATES), knight.shared_art)
