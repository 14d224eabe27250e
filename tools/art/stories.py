"""The five story clips. Each story is a package of its own (story1/ ...
story5/) with build(lib, moods), which returns the id of its story clip
("histoire00NStory"), and a library file of its own (story1.json ...)."""

import importlib

from content import Library

STORIES = range(1, 6)


def build(moods):
    """Builds every story; returns ({story: clip id}, [the stories' libraries])."""
    story_ids = {}
    libs = []
    for n in STORIES:
        own = Library("story%d.json" % n)
        story_ids[n] = importlib.import_module("story%d" % n).build(own, moods)
        libs.append(own)
    return story_ids, libs
