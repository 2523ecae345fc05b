# bash completion for zynmenu(1), the Quorvix suite's command line.
#
# Completes the commands, the options of each command, the values an option
# takes (the data drives of --drive, the counts of --bonus, the highest
# numbers of --highest), file names where a command takes a file, and the
# printouts `zynmenu printouts` lists where `print` takes one.
# Installed as share/bash-completion/completions/zynmenu, where
# bash-completion finds it; `source` it to try it by hand. It needs nothing of
# bash-completion itself.
#
# A new command or option goes into the three lists below (a test checks
# them against zynmenu --help).

# The commands.
_zynmenu_commands() {
  echo "import export check printouts print"
}

# The options of a command ("" before any command).
_zynmenu_options() {
  case $1 in
    import) echo "--drive --highest --bonus --replace --dry-run --delimiter --date-format --column --ignore --help" ;;
    export) echo "--drive --help" ;;
    check) echo "--bet --drive --csv --latest --date --numbers --bonus --history --last --help" ;;
    printouts) echo "--help" ;;
    print) echo "--last --help" ;;
    "") echo "--help --version" ;;
  esac
}

# The values of option $1 of command $2, when it takes one: words, "<file>"
# for a file name, nothing for a value that cannot be listed. Fails for an
# option that takes no value (print's --last is a flag, check's takes N).
_zynmenu_values() {
  [[ $2 == print ]] && return 1
  case $1 in
    --drive) echo "A B C" ;;
    --bonus) echo "0 1 2" ;;
    --highest) echo {29..70} ;;
    --bet) echo "<file>" ;;
    --delimiter) echo ", ; tab" ;;
    --date-format) echo "DMY MDY YMD" ;;
    --column | --ignore) echo "" ;;
    --date | --numbers | --last) echo "" ;;
    *) return 1 ;;
  esac
}

_zynmenu() {
  local cur=${COMP_WORDS[COMP_CWORD]} prev= option= command= i
  ((COMP_CWORD > 0)) && prev=${COMP_WORDS[COMP_CWORD - 1]}
  COMPREPLY=()

  # The command is the first word after zynmenu that is not an option.
  for ((i = 1; i < COMP_CWORD; i++)); do
    if [[ ${COMP_WORDS[i]} != -* ]]; then
      command=${COMP_WORDS[i]}
      break
    fi
  done

  # "--drive=B": bash splits the word at the "=" (COMP_WORDBREAKS).
  if [[ $cur == "=" ]]; then
    option=$prev
    cur=
  elif [[ $prev == "=" ]] && ((COMP_CWORD > 1)); then
    option=${COMP_WORDS[COMP_CWORD - 2]}
  elif [[ $cur == --*=* ]]; then
    option=${cur%%=*}
    cur=${cur#*=}
  elif [[ $prev == -* ]] && _zynmenu_values "$prev" "$command" >/dev/null; then
    option=$prev
  fi

  if [[ -n $option ]]; then
    local values
    values=$(_zynmenu_values "$option" "$command") || return 0
    if [[ $values == "<file>" ]]; then
      compopt -o filenames 2>/dev/null
      mapfile -t COMPREPLY < <(compgen -f -- "$cur")
    else
      mapfile -t COMPREPLY < <(compgen -W "$values" -- "$cur")
    fi
    return 0
  fi

  if [[ -z $command ]]; then
    mapfile -t COMPREPLY < <(compgen -W "$(_zynmenu_commands) $(_zynmenu_options "")" -- "$cur")
  elif [[ $cur == -* ]]; then
    mapfile -t COMPREPLY < <(compgen -W "$(_zynmenu_options "$command")" -- "$cur")
  elif [[ $command == printouts ]]; then
    return 0
  elif [[ $command == print ]]; then
    # The printouts, by the names the listing gives (the last word of a line).
    local names
    names=$("${COMP_WORDS[0]}" printouts 2>/dev/null | awk '{ print $NF }')
    mapfile -t COMPREPLY < <(compgen -W "$names" -- "$cur")
  else
    # The file of an import or an export ("-" is standard input or output).
    compopt -o filenames 2>/dev/null
    mapfile -t COMPREPLY < <(compgen -f -- "$cur")
  fi
}

complete -F _zynmenu zynmenu
