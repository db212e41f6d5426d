#!/usr/bin/python3
"""Writes the models, sprites and sounds in assets/ from their sources in art/.

A family is a folder here with a recipes.py. Only families whose sources or outputs have changed are run, and only
files whose bytes differ are written.
"""
import argparse
import sys
from concurrent.futures import ThreadPoolExecutor

from pipeline import checks
from pipeline.family import BuildError, Family


def parse_arguments(names):
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument('families', nargs='*', metavar='FAMILY', help=f'any of {", ".join(names)}; all by default')
    parser.add_argument('--only', metavar='PATTERN', default='', help='only paths that match this regular expression')
    parser.add_argument('--force', action='store_true', help='run families that seem up to date as well')
    arguments = parser.parse_args()
    for name in set(arguments.families) - set(names):
        parser.error(f'there is no family "{name}"')
    return arguments


def main():
    families = {family.name: family for family in Family.find_all()}
    arguments = parse_arguments(families)
    chosen = [families[name] for name in arguments.families or families]
    stale = [family for family in chosen if arguments.force or arguments.only or not family.is_up_to_date()]
    try:
        with ThreadPoolExecutor(max_workers=3) as pool:
            list(pool.map(lambda family: family.build(arguments.only), stale))
        checks.check_total_size()
    except BuildError as error:
        sys.exit(f'art: {error}')


if __name__ == '__main__':
    main()
