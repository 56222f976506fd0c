# The assets made at build time: a job of holeshot-forge, then its sources and tables.
