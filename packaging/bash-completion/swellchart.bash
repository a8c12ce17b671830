# Offers those of WORDS that start with the word being completed.
_comp_swellchart_words()
{
    mapfile -t COMPREPLY < <(compgen -W "$1" -- "$cur")
}

# The coast files the window's Open dialog lists, by their extension in either case.
_comp_swellchart_coast_files()
{
    _filedir 'geojson|json|gpkg|shp|kml|kmz|gml|fgb|gpx'
}

# OPTION OPTION:KIND...: offers the values of OPTION, the word before the one completed, in
# COMPREPLY; nothing for a value to type. Fails when OPTION is not among the options or takes no
# value.
_comp_swellchart_value()
{
    local option=$1 entry kind
    shift
    for entry; do
        [[ ${entry%%:*} == "$option" ]] || continue
        kind=${entry#*:}
        case $kind in
        -) return 1 ;;
        coast) _comp_swellchart_coast_files ;;
        file:*) _filedir "${kind#file:}" ;;
        choice:*)
            kind=${kind#choice:}
            _comp_swellchart_words "${kind//|/ }"
            ;;
        esac
        return 0
    done
    return 1
}

# The window: its options, or a coast file to open.
_comp_swellchart()
{
    local cur prev words cword split
    _init_completion -s || return

    local -a REPLY
    _comp_swellchart_options swellchart
    local i
    for ((i = 1; i < cword; i++)); do
        if [[ ${words[i]} == -- ]]; then
            _comp_swellchart_coast_files
            return
        fi
    done
    _comp_swellchart_value "$prev" "${REPLY[@]}" && return
    $split && return
    if [[ $cur == -* ]]; then
        _comp_swellchart_words "${REPLY[*]%%:*}"
    else
        _comp_swellchart_coast_files
    fi
} &&
    complete -F _comp_swellchart swellchart

# swellchart-cli: a command, then that command's options and their values.
_comp_swellchart_cli()
{
    local cur prev words cword split
    _init_completion -s || return

    local -a REPLY
    if ((cword == 1)); then
        if [[ $cur == -* ]]; then
            _comp_swellchart_words '--help --version'
        else
            _comp_swellchart_cli_commands
            _comp_swellchart_words "${REPLY[*]}"
        fi
        return
    fi
    _comp_swellchart_options "swellchart-cli ${words[1]}" || return
    _comp_swellchart_value "$prev" "${REPLY[@]}" && return
    $split && return
    # The commands take no other arguments than their options.
    [[ $cur == -* || -z $cur ]] && _comp_swellchart_words "${REPLY[*]%%:*}"
} &&
    complete -F _comp_swellchart_cli swellchart-cli

# ex: filetype=sh
