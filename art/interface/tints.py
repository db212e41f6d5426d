"""The interface's colours: one ink, and tints of three tones whose shades turn in hue."""

INK, WHITE = "#1b1f4b", "#ffffff"
PALETTE = {  # light, face, shade
    "blue": ("#6cc4ff", "#2b8cff", "#1a58cf"),
    "green": ("#9cf06a", "#3fca4c", "#1f9143"),
    "amber": ("#ffe566", "#ffb91f", "#e27d12"),
    "red": ("#ff9078", "#ff4a52", "#c22548"),
    "violet": ("#d397ff", "#a055f7", "#6c31c7"),
    "slate": ("#b9c3de", "#909cc0", "#626c98"),
    "navy": ("#4357b8", "#303f94", "#232c6e"),
    "paper": ("#ffffff", "#fff7e6", "#e6cfa8"),
    "snow": ("#ffffff", "#f4f8ff", "#b9c8ec"),
}
LIGHT, FACE, SHADE = ({name: tones[i] for name, tones in PALETTE.items()} for i in range(3))
